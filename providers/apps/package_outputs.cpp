/*
 * Checks package names by their characters and turns package tool output into plain records. The
 * parsers walk the text through NextLine, which advances the view it is given, so each works on a
 * copy named rest. While parsing they hold views into the caller's text and copy into std::string
 * for the result, so a result outlives the output it came from. Nothing is shared between calls.
 */
#include "providers/apps/package_outputs.h"

#include "providers/procfs/text_parsers.h"

namespace kavo::providers {

namespace {

bool IsLowerOrDigit(char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); }

bool IsAsciiLetterOrDigit(char c) { return IsLowerOrDigit(c) || (c >= 'A' && c <= 'Z'); }

// Without a colon, find gives npos and substr returns the whole name, so "vim" and "vim:amd64"
// both come out as "vim".
std::string_view BeforeColon(std::string_view name) { return name.substr(0, name.find(':')); }

// A name with an architecture suffix is the same package as the bare name.
bool IsSamePackage(std::string_view name, std::string_view key) {
    return name == key || BeforeColon(name) == BeforeColon(key);
}

bool IsRpmPackageName(std::string_view line) {
    if (line.empty() || line.front() == '-') return false;
    for (const char c : line) {
        // This also turns away sentences: "file /x is not owned" fails at its first space.
        if (!IsAsciiLetterOrDigit(c) && c != '+' && c != '-' && c != '.' && c != '_') return false;
    }
    return true;
}

}  // namespace

std::string LastNonEmptyLines(std::string_view text, std::size_t count) {
    std::vector<std::string_view> kept;
    std::string_view rest = text;
    std::string_view line;
    while (NextLine(rest, line)) {
        while (!line.empty() && (line.back() == ' ' || line.back() == '\r')) line.remove_suffix(1);
        // A line of blanks has shrunk to nothing by now and does not use up one of the count
        // lines.
        if (!line.empty()) kept.push_back(line);
    }
    // Five kept lines and a count of 2 start at index 3. The comparison keeps the unsigned
    // subtraction from wrapping when there are fewer lines than count.
    const std::size_t first = kept.size() > count ? kept.size() - count : 0;
    std::string joined;
    for (std::size_t i = first; i < kept.size(); ++i) {
        if (i > first) joined.push_back('\n');
        joined.append(kept[i]);
    }
    return joined;
}

bool IsDebianPackageKey(std::string_view key) {
    const std::size_t colon = key.find(':');
    const std::string_view base = key.substr(0, colon);
    if (base.size() < 2 || !IsLowerOrDigit(base.front())) return false;
    for (const char c : base) {
        if (!IsLowerOrDigit(c) && c != '+' && c != '-' && c != '.') return false;
    }
    if (colon == std::string_view::npos) return true;
    // A second colon ends up in the architecture and fails the character check below, and "name:"
    // fails as empty.
    const std::string_view architecture = key.substr(colon + 1);
    if (architecture.empty()) return false;
    for (const char c : architecture) {
        if (!IsLowerOrDigit(c) && c != '-') return false;
    }
    return true;
}

bool IsSnapName(std::string_view name) {
    if (name.empty() || name.size() > 40 || name.front() == '-' || name.back() == '-' ||
        name.find("--") != std::string_view::npos)
        return false;
    // Digits and hyphens alone are not enough: "123" is refused, "7zip" passes.
    bool letter = false;
    for (const char c : name) {
        if (!IsLowerOrDigit(c) && c != '-') return false;
        letter = letter || (c >= 'a' && c <= 'z');
    }
    return letter;
}

bool IsFlatpakApplicationId(std::string_view id) {
    if (id.empty() || id.size() > 255) return false;
    std::size_t elements = 0;
    std::string_view rest = id;
    while (true) {
        const std::size_t dot = rest.find('.');
        const std::string_view element = rest.substr(0, dot);
        // The empty test catches a leading, doubled or trailing dot, since each leaves an element
        // of no characters.
        if (element.empty() || element.front() == '-' ||
            (element.front() >= '0' && element.front() <= '9'))
            return false;
        for (const char c : element) {
            if (!IsAsciiLetterOrDigit(c) && c != '-' && c != '_') return false;
        }
        ++elements;
        if (dot == std::string_view::npos) break;
        rest.remove_prefix(dot + 1);
    }
    // "org.example.App" has three elements and passes, "example.App" has two and fails.
    return elements >= 3;
}

AptSimulation ParseAptSimulation(std::string_view output, std::string_view key) {
    constexpr std::string_view kRemove = "Remv ";
    AptSimulation simulation;
    std::string_view rest = output;
    std::string_view line;
    while (NextLine(rest, line)) {
        if (line.empty()) continue;
        // The search is for English wording, so the output has to come from a run with
        // untranslated messages.
        if (line.find("essential packages will be removed") != std::string_view::npos)
            simulation.essential = true;
        if (!line.starts_with(kRemove)) continue;
        std::string_view name = line.substr(kRemove.size());
        // "Remv vim [2:9.0]" is cut to "vim". With key "vim" it goes to removed only, while "Remv
        // vim-gtk3 [2:9.0]" goes to both lists.
        name = name.substr(0, name.find(' '));
        if (name.empty()) continue;
        simulation.removed.emplace_back(name);
        if (!IsSamePackage(name, key)) simulation.alsoRemoved.emplace_back(name);
    }
    return simulation;
}

std::optional<std::string> ParseRpmOwner(int exitCode, std::string_view output) {
    if (exitCode != 0 || output.empty()) return std::nullopt;
    std::optional<std::string_view> owner;
    std::string_view rest = output;
    std::string_view line;
    while (NextLine(rest, line)) {
        if (line.empty()) continue;
        // The same name on several lines still counts as one owner; a second, different name makes
        // the answer ambiguous and gives nothing.
        if (!IsRpmPackageName(line) || (owner && *owner != line)) return std::nullopt;
        owner = line;
    }
    if (!owner) return std::nullopt;
    return std::string(*owner);
}

}  // namespace kavo::providers
