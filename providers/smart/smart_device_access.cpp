/*
 * Forwards the SMART readers' device calls straight to the kernel through one stateless object.
 */
#include "providers/smart/smart_device_access.h"

#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace kavo::providers {
namespace {

class SystemIo final : public SmartDeviceIo {
  public:
    // No mode argument is passed, so the flags must not ask for file creation.
    int Open(const std::filesystem::path& path, int flags) override {
        return ::open(path.c_str(), flags);
    }
    int Ioctl(int fd, unsigned long request, void* argument) override {
        return ::ioctl(fd, request, argument);
    }
    void Close(int fd) override { ::close(fd); }
};

}  // namespace

SmartDeviceIo& SystemSmartDeviceIo() {
    // Built on first use, so it is ready whenever a SmartDeviceAccess takes its address as a
    // default.
    static SystemIo io;
    return io;
}

}  // namespace kavo::providers
