#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/model/inventory_records.h"
#include "providers/apps/desktop_entry_census.h"

namespace kavo::providers {

// What the base row's scope says until a source sets machine or user.
inline constexpr core::InstallScope kInstallScopeUnknown = static_cast<core::InstallScope>(2);

// A row with every optional figure unsupported and hasDesktopEntry a present false.
core::InstalledAppSnapshot MakeInstalledAppRow(core::InstalledAppSource source, std::string id,
                                               const core::ValueProvenance& provenance);

// A row launched by `entry`: its name, scope and command, hasDesktopEntry true.
core::InstalledAppSnapshot MakeDesktopEntryRow(core::InstalledAppSource source, std::string id,
                                               const DesktopApplicationEntry& entry,
                                               const core::ValueProvenance& provenance);

// A package manager's row, named after its id: a version when one is known, an install time
// when the stamp is not 0.
core::InstalledAppSnapshot MakePackageRow(core::InstalledAppSource source, const std::string& id,
                                          core::InstallScope scope, const std::string& version,
                                          std::uint64_t installedAtWallClockNs,
                                          const core::ValueProvenance& provenance);

// A text figure, set only from a non-empty text.
void SetTextFigure(core::ObservedValue<std::string>& figure, const std::string& text,
                   const core::ValueProvenance& provenance);

// A count figure: zero for 0, valid otherwise.
void SetCountFigure(core::ObservedValue<std::uint64_t>& figure, std::uint64_t value,
                    const core::ValueProvenance& provenance);

// The rows of one census, at most one per (source, id); the first row of a key stays.
class InstalledAppRowSet {
  public:
    void Reserve(std::size_t count) { rows_.reserve(count); }

    bool Add(core::InstalledAppSnapshot row);

    // Marks the row of (source, id) as launched by `entry`; its first entry gives it a name
    // (when not empty) and a command. False when no row has that key.
    bool AttachDesktopEntry(core::InstalledAppSource source, const std::string& id,
                            const DesktopApplicationEntry& entry,
                            const core::ValueProvenance& provenance);

    const std::vector<core::InstalledAppSnapshot>& Rows() const { return rows_; }
    std::vector<core::InstalledAppSnapshot> TakeRows() { return std::move(rows_); }

  private:
    using Key = std::pair<std::int32_t, std::string>;
    std::vector<core::InstalledAppSnapshot> rows_;
    std::map<Key, std::size_t, std::less<>> index_;
};

}  // namespace kavo::providers
