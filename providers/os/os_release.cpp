/*
 * Turns os-release text into a name and a version in two steps: the lines are first collected into
 * a map with their values as found, then the wanted keys are looked up and cleaned of blanks and
 * quotes.
 */
#include "providers/os/os_release.h"

#include "providers/procfs/text_parsers.h"

namespace kavo::providers {
namespace {

std::string ReleaseValueOf(const std::map<std::string, std::string>& values,
                           const std::string& key) {
    // A missing key and a key with an empty value both come back as an empty string, so a caller
    // that must tell them apart has to ask the map.
    auto it = values.find(key);
    return it == values.end() ? std::string{} : TrimAndUnquote(it->second);
}

}  // namespace

std::map<std::string, std::string> ParseOsReleaseText(std::string_view text) {
    std::map<std::string, std::string> values;
    ForEachKeyedLine(text, '=', [&values](std::string_view key, std::string_view value) {
        values[std::string(key)] = std::string(value);
    });
    return values;
}

OsReleaseFacts ParseOsRelease(std::string_view text) {
    const auto values = ParseOsReleaseText(text);
    OsReleaseFacts facts;
    // An empty PRETTY_NAME says nothing, so the plain name stands in for it.
    facts.name = ReleaseValueOf(values, "PRETTY_NAME");
    if (facts.name.empty()) facts.name = ReleaseValueOf(values, "NAME");
    facts.version = values.count("VERSION_ID") != 0 ? ReleaseValueOf(values, "VERSION_ID")
                                                    : ReleaseValueOf(values, "VERSION");
    return facts;
}

std::string TrimAndUnquote(std::string_view text) {
    text = TrimAsciiWhitespace(text);
    // The size test keeps a lone quote from counting as both ends, where size() - 2 would wrap
    // around. An eight-character "Debian" with its quotes becomes substr(1, 6).
    if (text.size() >= 2 && ((text.front() == '"' && text.back() == '"') ||
                             (text.front() == '\'' && text.back() == '\''))) {
        text = text.substr(1, text.size() - 2);
    }
    return std::string(text);
}

}  // namespace kavo::providers
