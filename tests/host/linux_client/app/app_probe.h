#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <filesystem>
#include <map>
#include <string>
#include <tuple>

#include "tests/support/sanitizer_slowdown.h"
#include "tests/support/scratch_dir.h"

namespace kavo::host::linux_client::testing_probe {

struct ProbeRun {
    int status = -1;
    std::string out;
    std::string err;
};

inline constexpr const char* kNssWrapperLibrary = "/usr/lib/x86_64-linux-gnu/libnss_wrapper.so";

// The probe's environment starts from this process's without any elevation variable, so
// that only what a case sets makes the run elevated.
inline QProcessEnvironment ProbeEnvironment(const std::map<std::string, std::string>& set) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name :
         {"SUDO_UID", "SUDO_USER", "SUDO_GID", "SUDO_COMMAND", "PKEXEC_UID", "DOAS_USER"}) {
        environment.remove(QString::fromLatin1(name));
    }
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // nss_wrapper is preloaded ahead of a sanitizer's runtime in sanitizer builds.
    environment.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("verify_asan_link_order=0"));
    for (const auto& [name, value] : set) {
        environment.insert(QString::fromStdString(name), QString::fromStdString(value));
    }
    return environment;
}

inline ProbeRun RunProbe(const QStringList& arguments,
                         const std::map<std::string, std::string>& set = {},
                         const QStringList& removed = {},
                         int timeoutMs = 20000 * test_support::kSanitizerSlowdown) {
    QProcess process;
    QProcessEnvironment environment = ProbeEnvironment(set);
    for (const QString& name : removed) environment.remove(name);
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(KAVO_INVOKING_USER_PROBE), arguments);
    ProbeRun run;
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished(1000);
        return run;
    }
    run.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = process.readAllStandardOutput().toStdString();
    run.err = process.readAllStandardError().toStdString();
    return run;
}

// What a folder holds, by relative path: kind, owner, mode and content.
using TreeState = std::map<std::string, std::tuple<int, uid_t, mode_t, std::string>>;

inline TreeState StateOf(const std::filesystem::path& root) {
    TreeState state;
    for (const std::filesystem::directory_entry& entry :
         std::filesystem::recursive_directory_iterator(root)) {
        struct stat status {};
        ::lstat(entry.path().c_str(), &status);
        std::string content;
        if (S_ISREG(status.st_mode)) content = test_support::ReadFile(entry.path());
        state[std::filesystem::relative(entry.path(), root).string()] = {
            status.st_mode & S_IFMT, status.st_uid, status.st_mode & 07777, content};
    }
    return state;
}

// nss_wrapper's users for an elevated run on behalf of nobody: root and nobody with the given
// homes, so that a run's home folders are the test's. The variables that load it.
inline std::map<std::string, std::string> NssHomesEnvironment(
    const test_support::ScratchDir& scratch, const std::filesystem::path& rootHome,
    const std::filesystem::path& userHome) {
    const std::filesystem::path passwd = scratch.Write(
        "nss/passwd", "root:x:0:0:root:" + rootHome.string() +
                          ":/bin/sh\nnobody:x:65534:65534::" + userHome.string() + ":/bin/sh\n");
    const std::filesystem::path group = scratch.Write("nss/group", "root:x:0:\nnogroup:x:65534:\n");
    return {{"LD_PRELOAD", kNssWrapperLibrary},
            {"NSS_WRAPPER_PASSWD", passwd.string()},
            {"NSS_WRAPPER_GROUP", group.string()}};
}

// An elevated run for nobody as sudo starts one that keeps HOME: nss_wrapper's users with the
// given homes, SUDO_UID, and HOME the user's.
inline std::map<std::string, std::string> SudoForNobodyEnvironment(
    const test_support::ScratchDir& scratch, const std::filesystem::path& rootHome,
    const std::filesystem::path& userHome) {
    std::map<std::string, std::string> set = NssHomesEnvironment(scratch, rootHome, userHome);
    set["SUDO_UID"] = "65534";
    set["HOME"] = userHome.string();
    return set;
}

// Whatever exists below `root`, links and temporaries included, belongs to `owner`.
inline void ExpectTreeOwnedBy(const std::filesystem::path& root, uid_t owner,
                              const std::string& what) {
    for (const auto& [path, state] : StateOf(root))
        EXPECT_EQ(std::get<1>(state), owner) << what << ": " << path;
}

// Users for nss_wrapper: root, and three users in 64, 100 and 70001 groups (primary included).
struct NssUsers {
    std::filesystem::path passwd;
    std::filesystem::path group;

    std::map<std::string, std::string> Environment() const {
        return {{"LD_PRELOAD", kNssWrapperLibrary},
                {"NSS_WRAPPER_PASSWD", passwd.string()},
                {"NSS_WRAPPER_GROUP", group.string()}};
    }
};

inline NssUsers WriteNssUsers(const test_support::ScratchDir& scratch) {
    std::string passwd =
        "root:x:0:0:root:/root:/bin/sh\n"
        "many64:x:70064:70064::/home/many64:/bin/sh\n"
        "many100:x:70100:70100::/home/many100:/bin/sh\n"
        "huge:x:70070:70070::/home/huge:/bin/sh\n";
    std::string group = "root:x:0:\nmany64:x:70064:\nmany100:x:70100:\nhuge:x:70070:\n";
    for (int i = 1; i <= 70000; ++i) {
        std::string members = "huge";
        if (i <= 99) members += ",many100";
        if (i <= 63) members += ",many64";
        group +=
            "g" + std::to_string(i) + ":x:" + std::to_string(100000 + i) + ":" + members + "\n";
    }
    return {scratch.Write("nss/passwd", passwd), scratch.Write("nss/group", group)};
}

}  // namespace kavo::host::linux_client::testing_probe
