#pragma once

#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "host/linux_client/disk_lights/disk_inventory.h"

namespace kavo::host::linux_client::testing {

// A small machine of block devices laid out as the kernel does: devices under sys/devices,
// class/block and dev/block links to them, "device" links to the hardware holding the model,
// "slaves" links under stacked devices, and proc and dev trees beside them.
class FakeBlockMachine {
  public:
    FakeBlockMachine() {
        char pattern[] = "/tmp/kavo-disks-XXXXXX";
        if (::mkdtemp(pattern) != nullptr) root_ = pattern;
        std::filesystem::create_directories(root_ / "sys/class/block");
        std::filesystem::create_directories(root_ / "sys/dev/block");
        std::filesystem::create_directories(root_ / "dev");
        Write("proc/diskstats", "");
        Write("proc/self/mountinfo", "");
    }
    ~FakeBlockMachine() {
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }
    FakeBlockMachine(const FakeBlockMachine&) = delete;
    FakeBlockMachine& operator=(const FakeBlockMachine&) = delete;

    std::filesystem::path Sys() const { return root_ / "sys"; }
    std::filesystem::path Proc() const { return root_ / "proc"; }
    std::filesystem::path Dev() const { return root_ / "dev"; }

    DiskInventoryRoots Roots(std::optional<providers::BlockDeviceNumber> root = {}) const {
        DiskInventoryRoots roots{Sys(), Proc(), Dev(), {}};
        roots.rootDevice = [root] { return root; };
        return roots;
    }

    // A whole disk on hardware `hardware`; no model file when `model` is empty.
    void AddDisk(const std::string& name, const std::string& hardware, const std::string& model,
                 int major, int minor) {
        const std::filesystem::path hw = Sys() / "devices/pci0000:00" / hardware;
        std::filesystem::create_directories(hw);
        if (!model.empty()) WriteAt(hw / "model", model + "\n");
        const std::filesystem::path disk = hw / "block" / name;
        std::filesystem::create_directories(disk);
        std::filesystem::create_directory_symlink(hw, disk / "device");
        Link(name, disk, major, minor);
    }
    void AddPartition(const std::string& disk, const std::string& name, int major, int minor) {
        const std::filesystem::path path =
            std::filesystem::canonical(Sys() / "class/block" / disk) / name;
        std::filesystem::create_directories(path);
        WriteAt(path / "partition", "1\n");
        Link(name, path, major, minor);
    }
    // A loop, zram, optical or stacked device; `slaves` are the devices it is built on.
    void AddVirtual(const std::string& name, int major, int minor,
                    const std::vector<std::string>& slaves = {}) {
        const std::filesystem::path path = Sys() / "devices/virtual/block" / name;
        std::filesystem::create_directories(path / "slaves");
        for (const std::string& slave : slaves)
            std::filesystem::create_directory_symlink(
                std::filesystem::canonical(Sys() / "class/block" / slave), path / "slaves" / slave);
        Link(name, path, major, minor);
    }
    // Takes the disk away with its partitions, as an unplug does.
    void Unplug(const std::string& name) {
        const std::filesystem::path path = std::filesystem::canonical(Sys() / "class/block" / name);
        for (const auto& entry : std::filesystem::directory_iterator(path))
            if (std::filesystem::exists(entry.path() / "partition"))
                std::filesystem::remove(Sys() / "class/block" / entry.path().filename());
        std::filesystem::remove(Sys() / "class/block" / name);
        std::filesystem::remove_all(path);
    }
    // The disk's serial number, which its stable id is made of.
    void SetSerial(const std::string& name, const std::string& serial) const {
        WriteAt(std::filesystem::canonical(Sys() / "class/block" / name) / "serial", serial);
    }

    // The disk's own directory under sys/devices.
    std::filesystem::path DiskDirectory(const std::string& name) const {
        return std::filesystem::canonical(Sys() / "class/block" / name);
    }
    // The "dev" and "diskseq" files the kernel gives a disk, by which its id is kept.
    void SetDiskNumbers(const std::string& name, int major, int minor,
                        std::uint64_t sequence) const {
        WriteAt(DiskDirectory(name) / "dev",
                std::to_string(major) + ":" + std::to_string(minor) + "\n");
        WriteAt(DiskDirectory(name) / "diskseq", std::to_string(sequence) + "\n");
    }

    void Write(const std::string& relative, const std::string& bytes) const {
        WriteAt(root_ / relative, bytes);
    }

  private:
    static void WriteAt(const std::filesystem::path& path, const std::string& bytes) {
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    }
    void Link(const std::string& name, const std::filesystem::path& path, int major, int minor) {
        std::filesystem::create_directory_symlink(path, Sys() / "class/block" / name);
        const std::filesystem::path number =
            Sys() / "dev/block" / (std::to_string(major) + ":" + std::to_string(minor));
        std::filesystem::remove(number);
        std::filesystem::create_directory_symlink(path, number);
    }

    std::filesystem::path root_;
};

// One /proc/diskstats line with 20 fields, as current kernels write it.
inline std::string DiskStatsLineFor(const std::string& name, std::uint64_t sectorsRead,
                                    std::uint64_t sectorsWritten) {
    return "   8       0 " + name + " 10 0 " + std::to_string(sectorsRead) + " 5 20 0 " +
           std::to_string(sectorsWritten) + " 7 0 9 12 0 0 0 0 0 0\n";
}

}  // namespace kavo::host::linux_client::testing
