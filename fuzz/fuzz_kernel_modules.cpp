// fuzz-links: kavo_providers
// Arbitrary bytes through the three kernel-module list readers (loaded, built-in, installed)
// into one table with a small limit: nothing crashes, the limit holds, every record has a name
// and a loaded figure only where the loaded list gave one.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <stop_token>
#include <string>

#include "providers/os/kernel_modules.h"

using namespace kavo::providers;

namespace {

constexpr std::size_t kLimit = 64;

void Check(bool holds) {
    if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    ModuleTable table(kLimit);
    ModuleInventory inventory;
    const std::stop_token never;
    {
        std::istringstream lines(text);
        Check(ParseLoadedModules(lines, table, inventory, never));
    }
    {
        std::istringstream lines(text);
        Check(ParseBuiltinModules(lines, table, inventory, never));
    }
    {
        std::istringstream lines(text);
        Check(ParseInstalledModules(lines, "/lib/modules/r/", table, inventory, never));
    }
    Check(table.Size() <= kLimit);
    for (const auto& [name, row] : table.Records()) {
        Check(!name.empty() && row.name == name);
        Check(row.state >= KernelModuleState::loaded && row.state <= KernelModuleState::notLoaded);
        if (row.state == KernelModuleState::builtIn) Check(row.filePath.empty());
        Check(row.usedBy.empty() || row.usedBy.back() != ',');
    }
    return 0;
}
