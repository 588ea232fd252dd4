#pragma once

#include <filesystem>

namespace kavo::providers {

// Every SMART command goes through these three calls, so tests can script a drive's answers
// and see exactly what was sent to it.
class SmartDeviceIo {
  public:
    virtual ~SmartDeviceIo() = default;
    // A descriptor, or -1 with errno set.
    virtual int Open(const std::filesystem::path& path, int flags) = 0;
    // What ioctl(2) returns.
    virtual int Ioctl(int fd, unsigned long request, void* argument) = 0;
    virtual void Close(int fd) = 0;
};

// The running system's open, ioctl and close.
SmartDeviceIo& SystemSmartDeviceIo();

// Where the SMART readers find device nodes and the block-device sysfs entries.
struct SmartDeviceAccess {
    std::filesystem::path devRoot = "/dev";
    std::filesystem::path blockClassRoot = "/sys/class/block";
    SmartDeviceIo* io = &SystemSmartDeviceIo();
};

// Closes its descriptor when it goes, so no path of a probe leaves a node open.
class SmartDeviceHandle {
  public:
    SmartDeviceHandle(SmartDeviceIo& io, const std::filesystem::path& path, int flags)
        : io_(io), fd_(io.Open(path, flags)) {}
    ~SmartDeviceHandle() { Close(); }
    SmartDeviceHandle(const SmartDeviceHandle&) = delete;
    SmartDeviceHandle& operator=(const SmartDeviceHandle&) = delete;

    bool IsOpen() const { return fd_ >= 0; }
    int Fd() const { return fd_; }
    SmartDeviceIo& Io() const { return io_; }
    void Close() {
        if (fd_ >= 0) {
            io_.Close(fd_);
            fd_ = -1;
        }
    }

  private:
    SmartDeviceIo& io_;
    int fd_;
};

}  // namespace kavo::providers
