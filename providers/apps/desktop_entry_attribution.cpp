/*
 * Decides which installed-app row a desktop entry belongs to. The entry's path is resolved once,
 * then dpkg, Flatpak and snap are tried in that order, and the first row that accepts the entry
 * ends the search; the package rows therefore have to be in the row set before entries are
 * classified. An entry that none accepts gets a row of its own, as an AppImage when its Exec
 * program leads to one and as a plain desktop entry otherwise. The entry's user flag travels
 * through every file lookup that resolves or measures a path, choosing whose rights are used.
 */
#include "providers/apps/desktop_entry_attribution.h"

#include <sys/stat.h>

#include <system_error>

#include "core/text/ascii.h"
#include "providers/apps/census_files.h"

namespace kavo::providers {

namespace {

// A desktop user's own entry names its paths: they are resolved with the user's rights, through
// the installed access, never by this process looking along the way.
std::optional<std::filesystem::path> Canonical(const std::filesystem::path& path, bool userEntry) {
    // A look that succeeds but cannot tell where the links lead counts as unresolved too; the
    // caller then has just the path as written to go by.
    if (userEntry) {
        std::optional<UserPathLook> look = LookAtUserPath(path, UserPathKind::file);
        if (!look || look->canonical.empty()) return std::nullopt;
        return std::move(look->canonical);
    }
    std::error_code error;
    std::filesystem::path canonical = std::filesystem::canonical(path, error);
    if (error) {
        return std::nullopt;
    }
    return canonical;
}

bool AttachToDpkg(InstalledAppRowSet& rows, const std::string& path,
                  const DesktopApplicationEntry& entry, const DpkgInventory& dpkg,
                  const core::ValueProvenance& provenance) {
    // The owner map gives an index into the packages, checked against their number before use. A
    // false result, be it from an unknown path or from a row that did not take the entry, lets the
    // caller try its next source.
    const auto owner = dpkg.desktopFileOwners.find(path);
    return owner != dpkg.desktopFileOwners.end() && owner->second < dpkg.packages.size() &&
           rows.AttachDesktopEntry(core::InstalledAppSource::linuxDpkg,
                                   dpkg.packages[owner->second].name, entry, provenance);
}

}  // namespace

bool EndsWithAppImage(std::string_view text) {
    return core::EndsWithIgnoringAsciiCase(text, ".appimage");
}

// Walks the line token by token until one is neither "env" nor an assignment: env LANG=C "/opt/My
// App/run" %U gives /opt/My App/run. A line that runs out of tokens, an unclosed quote or an empty
// quoted program gives nullopt.
std::optional<std::string> DesktopExecProgram(std::string_view exec) {
    std::size_t at = 0;
    for (;;) {
        while (at < exec.size() && (exec[at] == ' ' || exec[at] == '\t')) {
            ++at;
        }
        if (at >= exec.size()) {
            return std::nullopt;
        }
        std::string_view token;
        if (exec[at] == '"') {
            const std::size_t close = exec.find('"', at + 1);
            if (close == std::string_view::npos) {
                return std::nullopt;
            }
            token = exec.substr(at + 1, close - at - 1);
            at = close + 1;
        } else {
            // The last token has no blank after it, so the search returns npos and is clipped to
            // the end of the line.
            const std::size_t end = std::min(exec.find_first_of(" \t", at), exec.size());
            token = exec.substr(at, end - at);
            at = end;
        }
        if (token == "env" || token.find('=') != std::string_view::npos) {
            continue;
        }
        if (token.empty()) {
            return std::nullopt;
        }
        return std::string(token);
    }
}

std::optional<std::string> AppImagePathForProgram(const std::string& program,
                                                  std::string_view searchPath, bool userEntry) {
    if (EndsWithAppImage(program)) {
        return program;
    }
    if (program.empty()) {
        return std::nullopt;
    }
    // A bare name is what the desktop would find on PATH; resolving it against our own
    // working directory would make the answer depend on where this program was started.
    std::optional<std::filesystem::path> located;
    if (program.find('/') == std::string::npos) {
        located = FindProgramOnSearchPath(program, searchPath);
    } else {
        located = std::filesystem::path(program);
    }
    if (!located) {
        return std::nullopt;
    }
    // Resolving links is what uncovers an AppImage behind a plain name: /usr/local/bin/foo linked
    // to /opt/Foo.AppImage yields the latter, while a link to /opt/foo/run yields nothing.
    const auto canonical = Canonical(*located, userEntry);
    if (!canonical || !EndsWithAppImage(canonical->native())) {
        return std::nullopt;
    }
    return canonical->string();
}

std::string SnapNameForDesktopEntry(const DesktopApplicationEntry& entry,
                                    const std::optional<std::filesystem::path>& canonicalEntryPath,
                                    const std::filesystem::path& snapdDesktopDirectory,
                                    const std::optional<std::filesystem::path>& canonicalSnapRoot) {
    const std::filesystem::path path(entry.path);
    // Files in snapd's own folder carry the snap's name before the first underscore:
    // firefox_firefox.desktop gives "firefox". Without an underscore the whole stem is the name.
    if (PathStartsWith(path.parent_path(), snapdDesktopDirectory)) {
        const std::string stem = path.stem().string();
        return stem.substr(0, stem.find('_'));
    }
    // Elsewhere the resolved path has to lie under the snap root, whose first level is the snap's
    // name: /snap/firefox/123/meta/gui/firefox.desktop gives "firefox".
    if (canonicalEntryPath && canonicalSnapRoot &&
        PathStartsWith(*canonicalEntryPath, *canonicalSnapRoot)) {
        const std::filesystem::path relative =
            canonicalEntryPath->lexically_relative(*canonicalSnapRoot);
        if (relative.empty() || relative == ".") {
            return {};
        }
        return relative.begin()->string();
    }
    return {};
}

core::InstalledAppSnapshot MakeAppImageRow(const DesktopApplicationEntry& entry,
                                           const std::string& path,
                                           const core::ValueProvenance& provenance) {
    core::InstalledAppSnapshot row =
        MakeDesktopEntryRow(core::InstalledAppSource::linuxAppImage, path, entry, provenance);
    // Returns before the direct lookups below, so this process does not stat a path that a user's
    // entry chose. When the look fails, the row stays without size and date.
    if (entry.user) {
        if (const std::optional<UserPathLook> look = LookAtUserPath(path, UserPathKind::file)) {
            // Zero stands for an unknown time, so the figure is left unset rather than dated 1970.
            if (look->modifiedNs != 0)
                SetCountFigure(row.installedAtWallClockNs, look->modifiedNs, provenance);
            SetCountFigure(row.sizeBytes, look->size, provenance);
        }
        return row;
    }
    if (const std::uint64_t stamp = FileModifiedWallClockNs(path); stamp != 0) {
        SetCountFigure(row.installedAtWallClockNs, stamp, provenance);
    }
    struct stat status {};
    // st_size is signed; a negative value would turn into a huge size in the cast.
    if (::stat(path.c_str(), &status) == 0 && status.st_size >= 0) {
        SetCountFigure(row.sizeBytes, static_cast<std::uint64_t>(status.st_size), provenance);
    }
    return row;
}

void ClassifyDesktopEntry(InstalledAppRowSet& rows, const DesktopApplicationEntry& entry,
                          const DesktopEntryAttributionContext& context,
                          const core::ValueProvenance& provenance) {
    const std::optional<std::filesystem::path> canonical = Canonical(entry.path, entry.user);

    if (context.dpkgInventory != nullptr) {
        // The path as written is tried first, then the resolved one, which catches an entry
        // reached through a link to a packaged file.
        if (AttachToDpkg(rows, entry.path, entry, *context.dpkgInventory, provenance) ||
            (canonical &&
             AttachToDpkg(rows, canonical->string(), entry, *context.dpkgInventory, provenance))) {
            return;
        }
    }

    if (canonical && context.flatpakApps != nullptr) {
        for (const FlatpakApp& app : *context.flatpakApps) {
            // Exported entries are links into the app's folder, hence the resolved path. The
            // comparison goes by whole components, so org.example.App does not claim files of
            // org.example.AppExtra.
            if (PathStartsWith(*canonical, app.installationRoot / "app" / app.id) &&
                rows.AttachDesktopEntry(core::InstalledAppSource::linuxFlatpak, app.id, entry,
                                        provenance)) {
                return;
            }
        }
    }

    const std::string snap = SnapNameForDesktopEntry(
        entry, canonical, context.snapdDesktopDirectory, context.canonicalSnapRoot);
    if (!snap.empty() &&
        rows.AttachDesktopEntry(core::InstalledAppSource::linuxSnap, snap, entry, provenance)) {
        return;
    }

    std::optional<std::string> appImage;
    if (const auto program = DesktopExecProgram(entry.exec)) {
        appImage = AppImagePathForProgram(*program, context.programSearchPath, entry.user);
    }
    if (appImage) {
        // An AppImage row is keyed by the file's path, the fallback row by the desktop id.
        rows.Add(MakeAppImageRow(entry, *appImage, provenance));
    } else {
        rows.Add(MakeDesktopEntryRow(core::InstalledAppSource::linuxDesktopEntry, entry.desktopId,
                                     entry, provenance));
    }
}

}  // namespace kavo::providers
