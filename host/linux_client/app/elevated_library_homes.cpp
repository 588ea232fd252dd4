#include "host/linux_client/app/elevated_library_homes.h"

#include <QCoreApplication>
#include <QFile>
#include <QSettings>
#include <cstdlib>
#include <filesystem>
#include <optional>

#include "host/linux_client/app/elevated_environment.h"
#include "host/linux_client/app/invoking_user.h"
#include "host/linux_client/app/root_private_folder.h"

namespace kavo::host::linux_client {
namespace {

namespace fs = std::filesystem;

// The drivers' shader-cache folders: Mesa's (for GL and Vulkan alike) and NVIDIA's.
constexpr const char* kShaderCacheVariables[] = {"MESA_SHADER_CACHE_DIR",
                                                 "__GL_SHADER_DISK_CACHE_PATH"};

// A path under which nothing can be made, for when no folder of root's is to be had: the
// writers then fail, which costs a dialog's history or a cache and nothing else.
constexpr char kNowhere[] = "/dev/null";

}  // namespace

void KeepLibraryWritesOutOfUserHome() {
    if (!InvokingUser().hasValue) return;
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    QCoreApplication::setAttribute(Qt::AA_DisableShaderDiskCache);

    const fs::path rootHome = RootHomeDirectory();
    std::optional<fs::path> temporary;
    bool temporaryTried = false;
    const auto rootFolder = [&](const char* name) -> fs::path {
        if (const std::optional<fs::path> own = RootPrivateSubfolder(rootHome, name)) return *own;
        if (!temporaryTried) {
            temporaryTried = true;
            temporary = MakeRootPrivateTemporaryFolder("kavo-elevated-");
        }
        return temporary.value_or(kNowhere);
    };

    const QString config = QFile::decodeName(rootFolder(".config").c_str());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, config);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, config);
    const fs::path cache = rootFolder(".cache");
    for (const char* name : kShaderCacheVariables) ::setenv(name, cache.c_str(), 1);
}

}  // namespace kavo::host::linux_client
