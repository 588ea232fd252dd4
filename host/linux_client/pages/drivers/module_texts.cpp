#include "host/linux_client/format/value_texts.h"
#include "host/linux_client/pages/drivers/drivers_widget_impl.h"

// The words the Drivers page shows for a module's state, source and size.
namespace kavo::host::linux_client {

QString ModuleStateText(KernelModuleState state) {
    switch (state) {
        case KernelModuleState::loaded:
            return QCoreApplication::translate("DriversWidget", "Loaded");
        case KernelModuleState::loading:
            return QCoreApplication::translate("DriversWidget", "Loading");
        case KernelModuleState::unloading:
            return QCoreApplication::translate("DriversWidget", "Unloading");
        case KernelModuleState::builtIn:
            return QCoreApplication::translate("DriversWidget", "Built-in");
        case KernelModuleState::notLoaded:
            return QCoreApplication::translate("DriversWidget", "Not loaded");
        case KernelModuleState::unknown:
            return QCoreApplication::translate("DriversWidget", "Unknown");
    }
    return QString();
}

QString ModuleSourceText(const KernelModuleRow& row) {
    if (row.proprietary) return QCoreApplication::translate("DriversWidget", "Proprietary");
    if (row.outOfTree) return QCoreApplication::translate("DriversWidget", "Out-of-tree");
    if (row.unsignedModule) return QCoreApplication::translate("DriversWidget", "Unsigned");
    return QCoreApplication::translate("DriversWidget", "In-tree");
}

QString FormatModuleSize(std::int64_t bytes) {
    if (bytes < 0) return ModulePlaceholder();
    return FormatByteSize(std::uint64_t(bytes));
}

}  // namespace kavo::host::linux_client
