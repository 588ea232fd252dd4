#include "providers/os/yaml_scalars.h"

#include "providers/procfs/text_parsers.h"

namespace kavo::providers {
namespace {

bool IsSpaceTabCrLf(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string_view TrimSpaceTabCrLfView(std::string_view text) {
    while (!text.empty() && IsSpaceTabCrLf(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpaceTabCrLf(text.back())) text.remove_suffix(1);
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
        const auto colon = line.find(':');
        if (colon == std::string_view::npos) continue;
        std::string_view value = TrimSpaceTabCrLfView(line.substr(colon + 1));
        if (value.size() >= 2 && ((value.front() == '"' && value.back() == '"') ||
                                  (value.front() == '\'' && value.back() == '\''))) {
            value = value.substr(1, value.size() - 2);
        }
        scalars[std::string(TrimSpaceTabCrLfView(line.substr(0, colon)))] = std::string(value);
    }
    return scalars;
}

}  // namespace kavo::providers
