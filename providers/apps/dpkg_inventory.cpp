/*
 * Reads dpkg's status database and the per-package file lists into an inventory kept between
 * censuses, then turns that inventory into rows. ReadDpkgInventory compares the status file's
 * stamp with the stored one and, when it differs, parses the stanzas, makes shared names unique
 * and maps each listed desktop file to the package that owns it. Packages, list stamps and owner
 * values all refer to one another by position in the packages vector, so that vector must not be
 * reordered once the map is built. New data is gathered in locals and moved into the inventory at
 * the very end.
 */
#include "providers/apps/dpkg_inventory.h"

#include <fstream>
#include <string_view>
#include <system_error>

#include "providers/apps/census_files.h"
#include "providers/procfs/text_parsers.h"

namespace kavo::providers {

namespace {

constexpr std::uint64_t kListFileLimit = 4194304;
// From this many KiB on, the product with 1024 no longer fits 64 bits: 2^54 * 2^10 = 2^64. One KiB
// less gives 2^64 - 1024, which still fits.
constexpr std::uint64_t kLargestInstalledSizeKib = 18014398509481984ULL;  // 2^54

struct Stanza {
    DpkgPackage package;
    bool installed = false;
};

// Closes the stanza in hand and resets it in every case, so no field leaks into the next one. A
// stanza without a name, one not installed, or one past the package cap is dropped, and an empty
// stanza from repeated blank lines goes the same way.
void FinishStanza(Stanza& stanza, std::vector<DpkgPackage>& packages) {
    if (stanza.installed && !stanza.package.name.empty() && packages.size() < kMaxDpkgPackages) {
        packages.push_back(std::move(stanza.package));
    }
    stanza = Stanza();
}

void ApplyStatusField(std::string_view key, std::string value, Stanza& stanza) {
    if (key == "Package") {
        stanza.package.name = std::move(value);
    } else if (key == "Version") {
        stanza.package.version = std::move(value);
    } else if (key == "Architecture") {
        stanza.package.architecture = std::move(value);
    } else if (key == "Maintainer") {
        stanza.package.maintainer = std::move(value);
    } else if (key == "Status") {
        // The suffix is 13 characters long. "install ok installed" and "hold ok installed" pass,
        // while "deinstall ok config-files", a removed package whose settings remain, does not.
        stanza.installed = value.size() >= 13 && value.ends_with(" ok installed");
    } else if (key == "Installed-Size") {
        std::uint64_t kib = 0;
        // A value that does not parse leaves the size unset, which later shows as unsupported
        // rather than as 0 bytes.
        if (ParseTrimmedUInt64(value, &kib)) {
            // The field counts KiB: 2048 becomes 2097152 bytes. Sizes too large for 64 bits are
            // held at the maximum instead of wrapping to a small number.
            stanza.package.installedSizeBytes =
                kib >= kLargestInstalledSizeKib ? UINT64_MAX : kib * 1024;
        }
    }
}

bool ExistsFollowingLinks(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::exists(path, error) && !error;
}

// The line must be longer than the suffix and have an applications folder in its path:
// "/usr/share/applications/vim.desktop" passes, "/usr/share/xsessions/gnome.desktop" does not.
bool NamesDesktopFile(std::string_view line) {
    constexpr std::string_view kSuffix = ".desktop";
    return line.size() > kSuffix.size() && line.ends_with(kSuffix) &&
           line.find("/applications/") != std::string_view::npos;
}

// The desktop files a package's file list names. The list is read a line at a time: some
// run to megabytes (a cloud SDK's is 4 MB), and reading one whole into a buffer and then
// a copy of it cost twice that at once only to keep a few lines. A list over the limit names
// none.
bool ReadListedDesktopFiles(const std::filesystem::path& list, std::vector<std::string>& listed) {
    listed.clear();
    std::ifstream stream(list, std::ios::binary);
    if (!stream) {
        return false;
    }
    std::uint64_t consumed = 0;
    std::string line;
    while (std::getline(stream, line)) {
        // getline strips the newline, so it is added back, except for a last line that ended at
        // the end of the file. A list of exactly the limit is therefore still accepted.
        consumed += line.size() + (stream.eof() ? 0 : 1);
        if (consumed > kListFileLimit) {
            // `listed` may already hold paths here, so a caller must ignore it when the result is
            // false.
            return false;
        }
        if (NamesDesktopFile(line)) {
            listed.push_back(line);
        }
    }
    return !stream.bad();
}

}  // namespace

std::vector<DpkgPackage> ParseDpkgStatus(std::istream& stream, std::uint64_t budget) {
    std::vector<DpkgPackage> packages;
    Stanza stanza;
    std::uint64_t consumed = 0;
    std::string line;
    while (std::getline(stream, line)) {
        consumed += line.size() + 1;
        if (consumed > budget) {
            break;
        }
        // A file with CRLF line ends leaves a lone "\r" on its blank lines, which must separate
        // stanzas too.
        if (line.empty() || line == "\r") {
            FinishStanza(stanza, packages);
            continue;
        }
        // Continuation lines of a folded field, such as a long description. The fields kept here
        // are taken from their first line alone.
        if (line.front() == ' ' || line.front() == '\t') {
            continue;
        }
        const std::size_t colon = line.find(':');
        if (colon == std::string::npos) {
            continue;
        }
        ApplyStatusField(std::string_view(line).substr(0, colon),
                         TrimSpaceTabCrLf(std::string_view(line).substr(colon + 1)), stanza);
    }
    // The last stanza need not be followed by a blank line, so it is closed here.
    FinishStanza(stanza, packages);
    return packages;
}

std::filesystem::path DpkgListFilePath(const std::filesystem::path& infoDirectory,
                                       const DpkgPackage& package) {
    // The name may already carry its architecture: "libc6:amd64" is cut to "libc6", then
    // "libc6.list" is tried first and "libc6:amd64.list" second.
    const std::string base = package.name.substr(0, package.name.find(':'));
    std::filesystem::path candidate = infoDirectory / (base + ".list");
    if (ExistsFollowingLinks(candidate)) {
        return candidate;
    }
    candidate = infoDirectory / (base + ":" + package.architecture + ".list");
    if (ExistsFollowingLinks(candidate)) {
        return candidate;
    }
    return {};
}

void ReadDpkgInventory(DpkgInventory& inventory, const std::filesystem::path& statusFile,
                       const std::filesystem::path& infoDirectory, const std::stop_token& stop) {
    // The stamp is taken before the file is opened. If the file is rewritten in between, the older
    // stamp is stored and the next census sees a difference and reads again.
    const std::uint64_t stamp = FileModifiedWallClockNs(statusFile);
    if (stamp == 0) {
        inventory = DpkgInventory();
        return;
    }
    if (inventory.valid && stamp == inventory.statusStamp) {
        return;
    }
    std::ifstream stream(statusFile, std::ios::binary);
    if (!stream) {
        inventory = DpkgInventory();
        return;
    }
    std::vector<DpkgPackage> packages = ParseDpkgStatus(stream, kDpkgStatusBudget);

    // The keys are views into the package names, so no name may change while this map is in use.
    // That is why the decision to qualify is recorded first and the names are altered in a second
    // loop, after the map is cleared.
    std::unordered_map<std::string_view, std::size_t> nameCounts;
    nameCounts.reserve(packages.size());
    for (const DpkgPackage& package : packages) {
        ++nameCounts[package.name];
    }
    std::vector<bool> qualify(packages.size());
    for (std::size_t i = 0; i < packages.size(); ++i) {
        // Two stanzas named "libc6", for amd64 and i386, become "libc6:amd64" and "libc6:i386". A
        // name that occurs once stays bare.
        qualify[i] = nameCounts[packages[i].name] > 1 && !packages[i].architecture.empty();
    }
    nameCounts.clear();
    for (std::size_t i = 0; i < packages.size(); ++i) {
        if (qualify[i]) {
            packages[i].name += ':';
            packages[i].name += packages[i].architecture;
        }
    }

    std::vector<std::uint64_t> listStamps(packages.size(), 0);
    std::unordered_map<std::string, std::size_t> owners;
    std::vector<std::string> listed;
    for (std::size_t position = 0; position < packages.size(); ++position) {
        // Returning before the inventory is touched keeps the old stamp along with the old data,
        // so the new status file is not mistaken for one already read.
        if (stop.stop_requested()) {
            return;
        }
        const std::filesystem::path list = DpkgListFilePath(infoDirectory, packages[position]);
        if (list.empty()) {
            continue;
        }
        // Stored before the list is read, so a package whose list is too long still has an install
        // time.
        listStamps[position] = FileModifiedWallClockNs(list);
        if (!ReadListedDesktopFiles(list, listed)) {
            continue;
        }
        for (std::string& desktopFile : listed) {
            // The first package to list a path keeps it; later claims change nothing.
            owners.try_emplace(std::move(desktopFile), position);
        }
    }
    inventory.valid = true;
    inventory.statusStamp = stamp;
    inventory.packages = std::move(packages);
    inventory.desktopFileOwners = std::move(owners);
    inventory.listStamps = std::move(listStamps);
}

void AppendDpkgRows(InstalledAppRowSet& rows, const DpkgInventory& inventory,
                    const core::ValueProvenance& provenance) {
    for (std::size_t position = 0; position < inventory.packages.size(); ++position) {
        const DpkgPackage& package = inventory.packages[position];
        // A stamp of 0 makes MakePackageRow leave the install time unsupported.
        const std::uint64_t listStamp =
            position < inventory.listStamps.size() ? inventory.listStamps[position] : 0;
        core::InstalledAppSnapshot row =
            MakePackageRow(core::InstalledAppSource::linuxDpkg, package.name,
                           core::InstallScope::machine, package.version, listStamp, provenance);
        SetTextFigure(row.publisher, package.maintainer, provenance);
        if (package.installedSizeBytes) {
            SetCountFigure(row.sizeBytes, *package.installedSizeBytes, provenance);
        }
        rows.Add(std::move(row));
    }
}

}  // namespace kavo::providers
