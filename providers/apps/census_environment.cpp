#include "providers/apps/census_environment.h"

#include <cstdlib>
#include <utility>

namespace kavo::providers {

namespace {

std::vector<std::pair<std::string, std::string>>& UserHomeVariables() {
    static std::vector<std::pair<std::string, std::string>> variables;
    return variables;
}

}  // namespace

void SetDesktopUserHomeVariables(std::vector<std::pair<std::string, std::string>> variables) {
    UserHomeVariables() = std::move(variables);
}

EnvironmentLookup ProcessEnvironment() {
    return [](const char* name) -> std::optional<std::string> {
        for (const auto& [variable, value] : UserHomeVariables()) {
            if (variable != name) continue;
            if (value.empty()) return std::nullopt;
            return value;
        }
        const char* value = std::getenv(name);
        if (value == nullptr) {
            return std::nullopt;
        }
        return std::string(value);
    };
}

std::optional<std::string> NonEmptyVariable(const EnvironmentLookup& environment,
                                            const char* name) {
    std::optional<std::string> value = environment(name);
    if (!value || value->empty()) {
        return std::nullopt;
    }
    return value;
}

}  // namespace kavo::providers
