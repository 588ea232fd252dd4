/*
 * Reads a flat subset of YAML line by line into a map, without building a document tree.
 */
#include "providers/os/yaml_scalars.h"

#include "providers/procfs/text_parsers.h"

namespace kavo::providers {
namespace {

// Carriage return counts as blank, so one left at a line's end does not stay in the value or hide
// its closing quote.
bool IsYamlBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string_view TrimYamlBlanks(std::string_view text) {
    while (!text.empty() && IsYamlBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsYamlBlank(text.back())) text.remove_suffix(1);
    return text;
}

}  // namespace

std::map<std::string, std::string> ParseYamlTopLevelScalars(std::string_view text) {
    std::map<std::string, std::string> scalars;
    std::string_view rest = text;
    std::string_view line;
    while (NextLine(rest, line)) {
        if (line.empty() || line.front() == ' ' || line.front() == '\t' || line.front() == '#') {
            continue;
        }
        // Only the first colon splits the line, so "url: a:b" gives the key url and the value a:b.
        const auto colon = line.find(':');
        if (colon == std::string_view::npos) continue;
        std::string_view value = TrimYamlBlanks(line.substr(colon + 1));
        if (value.size() >= 2 && ((value.front() == '"' && value.back() == '"') ||
                                  (value.front() == '\'' && value.back() == '\''))) {
            value = value.substr(1, value.size() - 2);
        }
        // Assignment lets a repeated key keep its last value.
        scalars[std::string(TrimYamlBlanks(line.substr(0, colon)))] = std::string(value);
    }
    return scalars;
}

}  // namespace kavo::providers
