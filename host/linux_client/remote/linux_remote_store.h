#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

#include "core/remote/server_interfaces.h"
#include "providers/owned_fd.h"

// Keeps the remote server's state document in "remote-state.json" inside a folder only one
// account may enter. A file the store would not have written itself (a link, another owner,
// other permissions, too large) is not trusted; a save replaces the whole file or nothing.
// The bytes are opaque here and never logged.
namespace kavo::host::linux_client {

struct RemoteStoreOwner {
    std::uint32_t uid = 0;  // must own the folder and the file
    std::uint32_t gid = 0;  // given to what the store creates while running as another user

    friend bool operator==(const RemoteStoreOwner&, const RemoteStoreOwner&) = default;
};

// {geteuid(), getegid()}.
RemoteStoreOwner CurrentProcessStoreOwner();

inline constexpr std::size_t kRemoteStateLimit = 1024 * 1024;

class LinuxRemoteStore final : public core::remote::ServerStateStore {
  public:
    // Touches nothing on disk.
    LinuxRemoteStore(std::filesystem::path directory, RemoteStoreOwner owner);

    // Codes: 0 loaded, 1 missing, 2 rejected (not a file this store wrote), 3 failed.
    core::remote::LoadResult Load() override;
    bool Save(std::string_view bytes) override;
    bool Erase() override;

  private:
    // Elevated, for the desktop user: through the user-side helper.
    core::remote::LoadResult LoadForUser();
    // Checks and reads a state file opened for reading.
    core::remote::LoadResult ReadCheckedState(providers::OwnedFd file) const;

    std::filesystem::path directory_;
    RemoteStoreOwner owner_;
};

}  // namespace kavo::host::linux_client
