/*
 * Merges several kernel module lists into one table keyed by module name and returns its rows.
 * CollectKernelModules runs the steps in a fixed order: loaded modules, built-in ones, installed
 * ones, then the attribute files. Each parser finds or adds a row and fills in its own fields, so
 * later steps build on the states set by earlier ones. The steps return false only for a stop
 * request, which discards the whole result, while a list that cannot be opened is skipped.
 */
#include "providers/os/kernel_modules.h"

#include <fstream>
#include <sstream>

namespace kavo::providers {
namespace {

// The table's starting room: a typical distribution kernel installs a few thousand modules.
constexpr std::size_t kModuleTableBuckets = 4096;

constexpr std::string_view kSpaces = " \t\n\v\f\r";

bool IsSpace(char c) { return kSpaces.find(c) != std::string_view::npos; }

// Returns a view into `text`, valid only as long as the characters behind it; text of nothing but
// spaces gives an empty view.
std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kSpaces);
    if (first == std::string_view::npos) return {};
    const std::size_t last = text.find_last_not_of(kSpaces);
    return text.substr(first, last - first + 1);
}

// Joins by plain appending, so `path` has to bring its own leading '/'. A root of "/" is stripped
// to nothing and leaves the path as it is.
std::string RootedPath(std::string_view root, std::string_view path) {
    // A root given with a trailing '/' must not double the one every path starts with.
    while (!root.empty() && root.back() == '/') root.remove_suffix(1);
    std::string rooted(root);
    rooted += path;
    return rooted;
}

// The kernel writes the users with a comma after each name, the last one included.
std::string UsedByText(const std::string& list) {
    // A lone "-" stands for a module without users.
    if (list == "-") return {};
    std::string_view names = list;
    while (!names.empty() && names.back() == ',') names.remove_suffix(1);
    std::string text;
    text.reserve(names.size() + names.size() / 4);
    // "snd_hda_intel,snd_hda_codec," has lost its last comma by now and becomes "snd_hda_intel,
    // snd_hda_codec".
    for (const char c : names) {
        if (c == ',')
            text += ", ";
        else
            text += c;
    }
    return text;
}

// Every word other than the two tested counts as unloading, so an unknown word never makes a
// module look loaded.
KernelModuleState LoadedState(const std::string& word) {
    if (word == "Live") return KernelModuleState::loaded;
    if (word == "Loading") return KernelModuleState::loading;
    return KernelModuleState::unloading;
}

// The names of the dependency paths after a "modules.dep" line's ':', joined with ", ".
std::string DependencyNames(std::string_view paths) {
    std::string names;
    std::size_t at = 0;
    while (at < paths.size()) {
        while (at < paths.size() && IsSpace(paths[at])) ++at;
        std::size_t end = at;
        while (end < paths.size() && !IsSpace(paths[end])) ++end;
        // Nothing lies between the two positions when only trailing spaces were left, and the
        // check keeps that from adding an empty name.
        if (end > at) {
            if (!names.empty()) names += ", ";
            names += ModuleNameFromPath(paths.substr(at, end - at));
        }
        at = end;
    }
    return names;
}

// Compares the numeric values of the states, both ends included, so it depends on their order in
// the enum: loaded to builtIn also covers loading and unloading.
bool InState(const KernelModuleRow& row, KernelModuleState low, KernelModuleState high) {
    return row.state >= low && row.state <= high;
}

// Version, source version and taint of every loaded or built-in module, and the flags its
// taint letters set.
bool ReadModuleAttributes(ModuleTable& table, const ModulePaths& paths,
                          const std::stop_token& stop) {
    std::string path;
    for (auto& entry : table.Records()) {
        // A stop is looked for once per module, before its three files are read.
        if (stop.stop_requested()) return false;
        const std::string& name = entry.first;
        KernelModuleRow& row = entry.second;
        // Rows known only from the installed list are still notLoaded here and keep empty
        // attribute texts.
        if (!InState(row, KernelModuleState::loaded, KernelModuleState::builtIn)) continue;
        const auto attribute = [&](const char* file) {
            path.assign(paths.sysModule);
            path += name;
            path += file;
            return ReadFirstLine(path).value_or(std::string());
        };
        row.version = attribute("/version");
        row.sourceVersion = attribute("/srcversion");
        row.taint = attribute("/taint");
        // In the kernel's taint letters, P is proprietary, O is out of tree and E is unsigned.
        // outOfTree is combined with its earlier value because the module's path may already have
        // set it; the other two flags come from the letters alone.
        row.proprietary = row.taint.find('P') != std::string::npos;
        row.outOfTree = row.outOfTree || row.taint.find('O') != std::string::npos;
        row.unsignedModule = row.taint.find('E') != std::string::npos;
    }
    return true;
}

}  // namespace

// Without a release modulesRoot stays empty, which CollectKernelModules takes as the sign to skip
// the built-in and installed lists.
ModulePaths::ModulePaths(std::string_view release, std::string_view root)
    : procModules(RootedPath(root, "/proc/modules")), sysModule(RootedPath(root, "/sys/module/")) {
    if (!release.empty()) {
        modulesRoot = RootedPath(root, "/lib/modules/");
        modulesRoot += release;
        modulesRoot += '/';
    }
}

ModuleTable::ModuleTable(std::size_t limit) : limit_(limit) {
    records_.reserve(kModuleTableBuckets);
}

// An existing record is returned untouched. The table's limit is not checked here, and the
// reference survives later insertions because an unordered_map does not move its elements.
KernelModuleRow& ModuleTable::FindOrInsert(const std::string& name) {
    const auto [at, inserted] = records_.try_emplace(name);
    if (inserted) at->second.name = name;
    return at->second;
}

KernelModuleRow* ModuleTable::FindOrInsertUnderLimit(const std::string& name, bool& refused) {
    // Looking the name up first lets a full table still update the modules it knows; only a new
    // name is refused. `refused` is never set back to false, so one flag can gather the result of
    // a whole list.
    if (const auto found = records_.find(name); found != records_.end()) return &found->second;
    if (records_.size() >= limit_) {
        refused = true;
        return nullptr;
    }
    return &FindOrInsert(name);
}

std::string ModuleNameFromPath(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    std::string_view file = slash == std::string_view::npos ? path : path.substr(slash + 1);
    // A compressed and a plain file of one module give the same name.
    if (const std::size_t ko = file.find(".ko"); ko != std::string_view::npos)
        file = file.substr(0, ko);
    std::string name(file);
    // Module files may be named with '-' where the loaded list has '_'; one spelling lets all
    // lists meet in the same record.
    for (char& c : name) {
        if (c == '-') c = '_';
    }
    return name;
}

std::optional<std::string> ReadFirstLine(const std::string& path) {
    std::ifstream file(path);
    if (!file.is_open()) return std::nullopt;
    std::string line;
    // An empty file gives an empty string, which stays distinct from the missing value of a file
    // that did not open.
    std::getline(file, line);
    return std::string(Trimmed(line));
}

bool ParseLoadedModules(std::istream& lines, ModuleTable& table, ModuleInventory& inventory,
                        const std::stop_token& stop) {
    std::string line;
    std::istringstream fields;
    std::string name, usedBy, state;
    while (std::getline(lines, line)) {
        if (stop.stop_requested()) return false;
        // The stream is reused, and str() does not reset the end or failure state left by the
        // previous line; without clear() every later extraction would fail.
        fields.clear();
        fields.str(line);
        std::int64_t size = 0;
        std::int32_t references = 0;
        // A use count of "-" (a module that cannot be unloaded) fails here and skips the line.
        if (!(fields >> name >> size >> references >> usedBy >> state)) continue;
        KernelModuleRow* row = table.FindOrInsertUnderLimit(name, inventory.limitReached);
        if (!row) continue;
        row->sizeBytes = size;
        row->referenceCount = references;
        row->usedBy = UsedByText(usedBy);
        row->state = LoadedState(state);
    }
    return true;
}

bool ParseBuiltinModules(std::istream& lines, ModuleTable& table, ModuleInventory& inventory,
                         const std::stop_token& stop) {
    std::string line;
    while (std::getline(lines, line)) {
        if (stop.stop_requested()) return false;
        const std::string name = ModuleNameFromPath(line);
        if (name.empty()) continue;
        KernelModuleRow* row = table.FindOrInsertUnderLimit(name, inventory.limitReached);
        if (!row) continue;
        // Replaces the state from the loaded list, while a size and use count found there stay.
        row->state = KernelModuleState::builtIn;
        row->outOfTree = false;
        row->filePath.clear();
    }
    return true;
}

bool ParseInstalledModules(std::istream& lines, const std::string& modulesRoot, ModuleTable& table,
                           ModuleInventory& inventory, const std::stop_token& stop) {
    std::string line;
    while (std::getline(lines, line)) {
        if (stop.stop_requested()) return false;
        const std::size_t colon = line.find(':');
        // Skipping a colon at position 0 also guarantees that `path` is not empty, which
        // path.front() below needs.
        if (colon == std::string::npos || colon == 0) continue;
        const std::string_view path = std::string_view(line).substr(0, colon);
        const std::string name = ModuleNameFromPath(path);
        if (name.empty()) continue;
        KernelModuleRow* row = table.FindOrInsertUnderLimit(name, inventory.installedListTruncated);
        if (!row) continue;
        // Set before the built-in check, so a built-in module still gets its dependencies but no
        // file path.
        row->dependsOn = DependencyNames(std::string_view(line).substr(colon + 1));
        if (row->state == KernelModuleState::builtIn) continue;
        if (path.front() == '/') {
            row->filePath.assign(path);
        } else {
            row->filePath.assign(modulesRoot);
            row->filePath += path;
        }
        // Paths are relative to the release's directory, so "kernel/fs/ext4/ext4.ko" is in tree
        // and "updates/foo.ko" is not. An absolute path also counts as out of tree.
        row->outOfTree = !path.starts_with("kernel/");
    }
    return true;
}

bool ReadLoadedModules(const std::string& path, ModuleTable& table, ModuleInventory& inventory,
                       const std::stop_token& stop) {
    std::ifstream file(path);
    inventory.loadedListRead = file.is_open();
    if (!file.is_open()) return true;
    return ParseLoadedModules(file, table, inventory, stop);
}

bool ReadInstalledModules(const ModulePaths& paths, ModuleTable& table, ModuleInventory& inventory,
                          const std::stop_token& stop) {
    std::ifstream file(paths.modulesRoot + "modules.dep");
    inventory.installedListRead = file.is_open();
    if (!file.is_open()) return true;
    return ParseInstalledModules(file, paths.modulesRoot, table, inventory, stop);
}

std::optional<ModuleInventory> CollectKernelModules(const ModulePaths& paths, std::size_t limit,
                                                    const std::stop_token& stop) {
    ModuleTable table(limit);
    ModuleInventory inventory;
    // Loaded modules go in first, so when the limit is tight they take their places before names
    // that are merely installed.
    if (!ReadLoadedModules(paths.procModules, table, inventory, stop)) return std::nullopt;
    if (!paths.modulesRoot.empty()) {
        // The built-in list comes after the loaded one, so a built-in name stays built in.
        if (std::ifstream builtin(paths.modulesRoot + "modules.builtin"); builtin.is_open()) {
            if (!ParseBuiltinModules(builtin, table, inventory, stop)) return std::nullopt;
        }
        if (!ReadInstalledModules(paths, table, inventory, stop)) return std::nullopt;
    }
    // Has to run after the lists: it picks rows by their final state, and it adds to outOfTree,
    // which ParseInstalledModules assigns outright.
    if (!ReadModuleAttributes(table, paths, stop)) return std::nullopt;
    if (!inventory.loadedListRead) {
        // Without the loaded list, "not loaded" cannot be told.
        for (auto& [name, row] : table.Records()) {
            if (row.state == KernelModuleState::notLoaded) row.state = KernelModuleState::unknown;
        }
    }
    inventory.rows.reserve(table.Size());
    // The rows are moved out, so the table must not be read after this.
    for (auto& [name, row] : table.Records()) inventory.rows.push_back(std::move(row));
    return inventory;
}

}  // namespace kavo::providers
