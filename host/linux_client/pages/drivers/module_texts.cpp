#include "host/linux_client/format/value_texts.h"
#include "host/linux_client/pages/drivers/drivers_widget_impl.h"

// The words the Drivers page shows for a module's state, source and size.
namespace kavo::host::linux_client {

QString ModuleStateText(KernelModuleState state) {
    switch (state) {
        case KernelModuleState::loaded:
            return DriversText("Loaded");
        case KernelModuleState::loading:
            return DriversText("Loading");
        case KernelModuleState::unloading:
            return DriversText("Unloading");
        case KernelModuleState::builtIn:
            return DriversText("Built-in");
        case KernelModuleState::notLoaded:
            return DriversText("Not loaded");
        case KernelModuleState::unknown:
            return DriversText("Unknown");
    }
    return QString();
}

QString ModuleSourceText(const KernelModuleRow& row) {
    if (row.proprietary) return DriversText("Proprietary");
    if (row.outOfTree) return DriversText("Out-of-tree");
    if (row.unsignedModule) return DriversText("Unsigned");
    return DriversText("In-tree");
}

QString FormatModuleSize(std::int64_t bytes) {
    if (bytes < 0) return ModulePlaceholder();
    return FormatByteSize(std::uint64_t(bytes));
}

}  // namespace kavo::host::linux_client
