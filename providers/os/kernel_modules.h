#pragma once

#include <cstddef>
#include <cstdint>
#include <istream>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// The kernel's modules, merged from the loaded list, the built-in list, the installed list of
// the running release and the module attributes under /sys/module, one record per name.
namespace kavo::providers {

enum class KernelModuleState : std::int32_t {
    loaded = 0,
    loading = 1,
    unloading = 2,
    builtIn = 3,
    notLoaded = 4,
    // Not loaded as far as the installed list goes, but the loaded list could not be read.
    unknown = 5,
};

// One kernel module. Texts are UTF-8 as the kernel and the module lists hold them.
struct KernelModuleRow {
    std::string name;
    KernelModuleState state = KernelModuleState::notLoaded;
    std::int64_t sizeBytes = -1;
    std::int32_t referenceCount = -1;
    // Users separated by ", ".
    std::string usedBy;
    // First lines of the module's attribute files; empty when a file cannot be read.
    std::string version;
    std::string sourceVersion;
    std::string taint;
    // Absolute path of the module file; empty for built-in modules and unlisted ones.
    std::string filePath;
    // Dependencies from the installed list, separated by ", ".
    std::string dependsOn;
    bool outOfTree = false;
    bool proprietary = false;
    bool unsignedModule = false;
};

// The three places one collection reads. `root` is put before every path, so a test reads a
// tree of its own; it is empty for the running machine.
struct ModulePaths {
    explicit ModulePaths(std::string_view release, std::string_view root = {});

    // "/lib/modules/<release>/"; empty without a release.
    std::string modulesRoot;
    std::string procModules;
    std::string sysModule;
};

// The working table of one collection, with the most records it may hold.
class ModuleTable {
  public:
    explicit ModuleTable(std::size_t limit);

    // The record of `name`, inserted with the defaults when there is none. Callers check
    // `CanInsert` first for a name that is not there.
    KernelModuleRow& FindOrInsert(const std::string& name);
    // The record of `name`, inserted only while the table is below its limit; null, with
    // `refused` set, when the limit refuses it.
    KernelModuleRow* FindOrInsertUnderLimit(const std::string& name, bool& refused);

    std::size_t Size() const { return records_.size(); }
    std::unordered_map<std::string, KernelModuleRow>& Records() { return records_; }

  private:
    std::unordered_map<std::string, KernelModuleRow> records_;
    std::size_t limit_;
};

struct ModuleInventory {
    // One record per name, in no particular order.
    std::vector<KernelModuleRow> rows;
    bool installedListRead = false;
    bool loadedListRead = false;
    // The limit refused a name of the installed list.
    bool installedListTruncated = false;
    // The limit refused a name of the loaded or the built-in list.
    bool limitReached = false;
};

// The most records one collection of the Drivers page holds.
inline constexpr std::size_t kModuleEntryLimit = 20000;

// Every module of the machine, or nothing when `stop` was requested on the way (everything
// read so far is dropped).
std::optional<ModuleInventory> CollectKernelModules(const ModulePaths& paths, std::size_t limit,
                                                    const std::stop_token& stop);

// The loaded list ("/proc/modules"). False when stopped; a file that does not open reads as
// empty and leaves `loadedListRead` false.
bool ReadLoadedModules(const std::string& path, ModuleTable& table, ModuleInventory& inventory,
                       const std::stop_token& stop);
// The installed list ("modules.dep" under `modulesRoot`), as ReadLoadedModules.
bool ReadInstalledModules(const ModulePaths& paths, ModuleTable& table, ModuleInventory& inventory,
                          const std::stop_token& stop);

// The line readers behind the three lists, on any stream; false when stopped.
bool ParseLoadedModules(std::istream& lines, ModuleTable& table, ModuleInventory& inventory,
                        const std::stop_token& stop);
bool ParseBuiltinModules(std::istream& lines, ModuleTable& table, ModuleInventory& inventory,
                         const std::stop_token& stop);
bool ParseInstalledModules(std::istream& lines, const std::string& modulesRoot, ModuleTable& table,
                           ModuleInventory& inventory, const std::stop_token& stop);

// "kernel/sound/pci/hda/snd-hda-intel.ko.zst" gives "snd_hda_intel": the file name up to
// ".ko", with '-' as '_'. May be empty.
std::string ModuleNameFromPath(std::string_view path);

// The first line of a text file, trimmed; nothing when the file cannot be opened.
std::optional<std::string> ReadFirstLine(const std::string& path);

}  // namespace kavo::providers
