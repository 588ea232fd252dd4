/*
 * Shows a file to the user by a D-Bus call to the file manager over a connection opened just for
 * it, and falls back to opening the parent folder when that call fails.
 */
#include "host/linux_client/desktop/file_manager_reveal.h"

#include <QFileInfo>
#include <QUrl>

#include "host/linux_client/app/invoking_user_programs.h"
#include "providers/dbus/sd_bus_binding.h"

namespace kavo::host::linux_client {
namespace {

constexpr std::uint64_t kRevealCallTimeoutUsec = 2'000'000;

// Kept in a function-local static, so it exists from first use on; while empty, the default opener
// is used.
std::function<bool(const QString&)>& RevealFolderOpener() {
    static std::function<bool(const QString&)> opener;
    return opener;
}

// True when the file manager took the request.
bool RevealAskFileManager(const QString& path) {
    using namespace providers;
    sd_bus* bus = nullptr;
    if (SdBusOpenUser(&bus) < 0) return false;
    SdBusSetMethodCallTimeout(bus, kRevealCallTimeoutUsec);
    const QByteArray url = QUrl::fromLocalFile(path).toString().toUtf8();
    sd_bus_error error = SdBusErrorNull();
    sd_bus_message* reply = nullptr;
    // In "ass" the array of strings comes first: 1 is its length and the URL its only element,
    // followed by the separate string argument. The reply's content is not read; the result code
    // alone decides.
    const int result = SdBusCallMethod(
        bus, "org.freedesktop.FileManager1", "/org/freedesktop/FileManager1",
        "org.freedesktop.FileManager1", "ShowItems", &error, &reply, "ass", 1, url.constData(), "");
    SdBusMessageUnref(reply);
    SdBusErrorFree(&error);
    SdBusUnref(bus);
    return result >= 0;
}

}  // namespace

bool RevealInFileManager(const QString& path) {
    if (RevealAskFileManager(path)) return true;
    // For "/home/a/b.txt" this is "/home/a": the fallback opens the folder without selecting the
    // file.
    const QUrl folder = QUrl::fromLocalFile(QFileInfo(path).absolutePath());
    if (RevealFolderOpener()) return RevealFolderOpener()(folder.toString());
    return OpenUrlAsInvokingUser(folder);
}

namespace detail {

void ReplaceRevealFolderOpenerForTest(std::function<bool(const QString&)> opener) {
    RevealFolderOpener() = std::move(opener);
}

}  // namespace detail

}  // namespace kavo::host::linux_client
