#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <string>
#include <vector>

// Starting an elevated copy of the program through polkit's pkexec, and watching it without
// blocking until it runs, was cancelled or failed.
namespace kavo::host::linux_client {

enum class ElevatedInstanceState : int { Waiting = 0, Started = 1, Cancelled = 2, Failed = 3 };

// The child's process id, or -1 when nothing was started.
int LaunchElevatedInstance(const std::string& executable,
                           const std::vector<std::string>& arguments);

// Never blocks; reaps the child once it has ended.
ElevatedInstanceState PollElevatedInstance(int processId);

// Starts `executable` with `arguments` as this program's successor (the language relaunch):
// detached, with its standard streams and SuccessorEnvironment, so that an elevated copy makes
// its own private folders. True once it runs.
bool StartSuccessorCopy(const QString& executable, const QStringList& arguments);

// The first executable `name` on PATH, then on the default list. Relative elements are never
// searched. With `requireRootOwned`, a candidate counts only when root owns it and neither
// its group nor others may write it.
std::optional<std::string> FindExecutableInPath(const std::string& name,
                                                bool requireRootOwned = false);

// The same search over a given PATH value; absent means unset.
std::optional<std::string> FindExecutableInSearchPath(const std::string& name,
                                                      const std::optional<std::string>& path,
                                                      bool requireRootOwned);

}  // namespace kavo::host::linux_client
