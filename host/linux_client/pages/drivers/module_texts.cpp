/*
 * Turns a module's state, flags and byte count into translated text, with one function for each;
 * the details pane takes its wording from here.
 */
#include <QCoreApplication>
#include <cstddef>
#include <iterator>

#include "host/linux_client/format/value_texts.h"
#include "host/linux_client/pages/drivers/drivers_widget_impl.h"

// The words the Drivers page shows for a module's state, source and size.
namespace kavo::host::linux_client {

// A new enumerator needs its word at the matching position, or later states show the wrong one.
QString ModuleStateText(KernelModuleState state) {
    // Indexed by KernelModuleState.
    static constexpr const char* kWords[] = {
        QT_TRANSLATE_NOOP("DriversWidget", "Loaded"),
        QT_TRANSLATE_NOOP("DriversWidget", "Loading"),
        QT_TRANSLATE_NOOP("DriversWidget", "Unloading"),
        QT_TRANSLATE_NOOP("DriversWidget", "Built-in"),
        QT_TRANSLATE_NOOP("DriversWidget", "Not loaded"),
        QT_TRANSLATE_NOOP("DriversWidget", "Unknown"),
    };
    return TranslatedWord("DriversWidget", kWords, static_cast<std::int64_t>(state));
}

// The order decides: a module both proprietary and out-of-tree reads "Proprietary".
QString ModuleSourceText(const KernelModuleRow& row) {
    if (row.proprietary) return QCoreApplication::translate("DriversWidget", "Proprietary");
    if (row.outOfTree) return QCoreApplication::translate("DriversWidget", "Out-of-tree");
    if (row.unsignedModule) return QCoreApplication::translate("DriversWidget", "Unsigned");
    return QCoreApplication::translate("DriversWidget", "In-tree");
}

// The sign is tested before the cast, which would turn -1 into 18446744073709551615. Zero counts
// as a known size.
QString FormatModuleSize(std::int64_t bytes) {
    if (bytes < 0) return ModulePlaceholder();
    return FormatByteSize(std::uint64_t(bytes));
}

}  // namespace kavo::host::linux_client
