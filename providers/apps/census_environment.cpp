#include "providers/apps/census_environment.h"

#include <cstdlib>

namespace kavo::providers {

EnvironmentLookup ProcessEnvironment() {
    return [](const char* name) -> std::optional<std::string> {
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
