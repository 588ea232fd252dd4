#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

#include "core/remote/server_interfaces.h"
#include "host/linux_client/app/user_files.h"
#include "providers/owned_fd.h"

// Keeps the remote server's state document in "remote-state.json" inside a folder only one
// account may enter. A file the store would not have written itself (a link, another owner,
// other permissions, too large) is not trusted; a save replaces the whole file or nothing.
// The bytes are opaque here and never logged. The folder and the file are reached as the user's
// files of the run are (user_files.h): in an elevated run the user-side helper makes them, as
// the user.
namespace kavo::host::linux_client {

struct RemoteStoreOwner {
    std::uint32_t uid = 0;  // must own the folder and the file
    std::uint32_t gid = 0;

    friend bool operator==(const RemoteStoreOwner&, const RemoteStoreOwner&) = default;
};

// {geteuid(), getegid()}.
RemoteStoreOwner CurrentProcessStoreOwner();

inline constexpr std::size_t kRemoteStateLimit = 1024 * 1024;

class LinuxRemoteStore final : public core::remote::ServerStateStore {
  public:
    // Touches nothing on disk.
    LinuxRemoteStore(std::filesystem::path directory, RemoteStoreOwner owner,
                     UserFiles& files = UserFilesInUse());

    // Codes: 0 loaded, 1 missing, 2 rejected (not a file this store wrote), 3 failed.
    core::remote::LoadResult Load() override;
    bool Save(std::string_view bytes) override;
    bool Erase() override;

  private:
    // Checks and reads a state file opened for reading.
    core::remote::LoadResult ReadCheckedState(providers::OwnedFd file) const;

    std::filesystem::path directory_;
    RemoteStoreOwner owner_;
    UserFiles& files_;
};

}  // namespace kavo::host::linux_client
