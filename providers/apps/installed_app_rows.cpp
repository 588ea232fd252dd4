/*
 * Builds the rows of the installed-apps census and keeps them unique by source and id. Each row
 * starts from MakeInstalledAppRow, where the optional figures are unsupported, and the other
 * makers and setters then fill in what their source knows. InstalledAppRowSet stores the rows in
 * the order added, with an index from key to position. A desktop entry can then either be added as
 * a row of its own or be attached to a package row that is already there.
 */
#include "providers/apps/installed_app_rows.h"

#include "providers/procfs/observed_arithmetic.h"

namespace kavo::providers {

namespace {

template <typename T>
void MarkUnsupported(core::ObservedValue<T>& figure, const core::ValueProvenance& provenance) {
    figure = MakeUnavailableValue<T>(core::ObservedValueStatus::unsupported, provenance);
}

// A stale figure still counts with its last value, while any other status, or a missing value,
// reads as false.
bool IsPresentTrue(const core::ObservedValue<bool>& figure) {
    const bool readable = figure.status == core::ObservedValueStatus::valid ||
                          figure.status == core::ObservedValueStatus::zero ||
                          figure.status == core::ObservedValueStatus::stale;
    return readable && figure.value.value_or(false);
}

void MarkLaunched(core::ObservedValue<bool>& figure, const core::ValueProvenance& provenance) {
    figure.status = core::ObservedValueStatus::valid;
    figure.value = true;
    figure.provenance = provenance;
}

}  // namespace

core::InstalledAppSnapshot MakeInstalledAppRow(core::InstalledAppSource source, std::string id,
                                               const core::ValueProvenance& provenance) {
    core::InstalledAppSnapshot row;
    row.source = source;
    row.id = std::move(id);
    row.scope = kInstallScopeUnknown;
    MarkUnsupported(row.version, provenance);
    MarkUnsupported(row.publisher, provenance);
    MarkUnsupported(row.installedAtWallClockNs, provenance);
    MarkUnsupported(row.installDate, provenance);
    MarkUnsupported(row.sizeBytes, provenance);
    MarkUnsupported(row.lastUsedWallClockNs, provenance);
    // Status zero with the value false says the row is known to have no desktop entry so far,
    // unlike the unsupported figures above, about which nothing is known.
    row.hasDesktopEntry.status = core::ObservedValueStatus::zero;
    row.hasDesktopEntry.value = false;
    row.hasDesktopEntry.provenance = provenance;
    return row;
}

core::InstalledAppSnapshot MakeDesktopEntryRow(core::InstalledAppSource source, std::string id,
                                               const DesktopApplicationEntry& entry,
                                               const core::ValueProvenance& provenance) {
    core::InstalledAppSnapshot row = MakeInstalledAppRow(source, std::move(id), provenance);
    row.name = entry.name;
    row.scope = entry.user ? core::InstallScope::user : core::InstallScope::machine;
    row.command = entry.exec;
    MarkLaunched(row.hasDesktopEntry, provenance);
    return row;
}

core::InstalledAppSnapshot MakePackageRow(core::InstalledAppSource source, const std::string& id,
                                          core::InstallScope scope, const std::string& version,
                                          std::uint64_t installedAtWallClockNs,
                                          const core::ValueProvenance& provenance) {
    core::InstalledAppSnapshot row = MakeInstalledAppRow(source, id, provenance);
    row.name = id;
    row.scope = scope;
    SetTextFigure(row.version, version, provenance);
    // 0 means no stamp was found. Setting it would show a count of zero instead of leaving the
    // figure unsupported.
    if (installedAtWallClockNs != 0) {
        SetCountFigure(row.installedAtWallClockNs, installedAtWallClockNs, provenance);
    }
    return row;
}

// An empty text leaves the figure as it was, so a fresh row keeps it unsupported.
void SetTextFigure(core::ObservedValue<std::string>& figure, const std::string& text,
                   const core::ValueProvenance& provenance) {
    if (!text.empty()) {
        figure = MakeObservedText(std::string(text), provenance);
    }
}

void SetCountFigure(core::ObservedValue<std::uint64_t>& figure, std::uint64_t value,
                    const core::ValueProvenance& provenance) {
    figure = MakeObservedInteger(provenance, value);
}

bool InstalledAppRowSet::Add(core::InstalledAppSnapshot row) {
    // The index takes rows_.size() before the append, which is the position the new row is about
    // to get. Rows are only appended, so stored positions stay right until TakeRows moves the rows
    // out. The key copies the id, so moving the row afterwards does not affect it.
    const auto [it, inserted] =
        index_.try_emplace(Key(static_cast<std::int32_t>(row.source), row.id), rows_.size());
    // On a duplicate key the new row is dropped whole; nothing is merged into the first.
    if (!inserted) {
        return false;
    }
    rows_.push_back(std::move(row));
    return true;
}

bool InstalledAppRowSet::AttachDesktopEntry(core::InstalledAppSource source, const std::string& id,
                                            const DesktopApplicationEntry& entry,
                                            const core::ValueProvenance& provenance) {
    const auto found = index_.find(Key(static_cast<std::int32_t>(source), id));
    if (found == index_.end()) {
        return false;
    }
    core::InstalledAppSnapshot& row = rows_[found->second];
    // Must be tested before MarkLaunched below sets the flag. With entries "Editor" and then
    // "Editor Settings" for one package, the row keeps the name and command of "Editor". A row
    // from MakeDesktopEntryRow already has the flag and so keeps its own.
    if (!IsPresentTrue(row.hasDesktopEntry)) {
        if (!entry.name.empty()) {
            row.name = entry.name;
        }
        row.command = entry.exec;
    }
    MarkLaunched(row.hasDesktopEntry, provenance);
    return true;
}

}  // namespace kavo::providers
