#pragma once

#include <filesystem>

#include "host/linux_client/app/invoking_user.h"
#include "host/linux_client/app/user_file_helper.h"
#include "host/linux_client/app/user_files.h"
#include "tests/support/unprivileged.h"

namespace kavo::host::linux_client::testing_probe {

// The user-side helper of an elevated run for the user nobody, whose home is `home`, in this
// test process (running as root): what MakeHelperUserFiles() asks then goes to it.
inline bool StartNobodyHelper(const std::filesystem::path& home) {
    InvokingUserInfo nobody;
    nobody.userId = test_support::kNobody;
    nobody.groupId = test_support::kNobody;
    nobody.userName = "nobody";
    nobody.homeDirectory = home.string();
    nobody.hasValue = true;
    return StartUserFileHelper(nobody, {home.string(), {}, {}, {}, {}});
}

}  // namespace kavo::host::linux_client::testing_probe
