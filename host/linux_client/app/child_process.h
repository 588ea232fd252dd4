#pragma once

#include "host/linux_client/app/invoking_user.h"
#include "providers/process/child_process.h"

// The program's one way to start a child (providers/process/child_process.h), with the desktop
// user of an elevated run as the user a child drops to.
namespace kavo::host::linux_client {

using providers::ChildDescriptor;
using providers::ChildEnvironmentEntry;
using providers::ChildLaunch;
using providers::ChildStart;
using providers::ChildUser;
using providers::CurrentEnvironment;
using providers::OwnStandardStreams;
using providers::StartChildProcess;

inline ChildUser ChildUserOf(const InvokingUserInfo& user) { return {user.userId, user.groupId}; }

}  // namespace kavo::host::linux_client
