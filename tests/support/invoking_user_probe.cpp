// A fresh process for the elevated-run tests: the invoking user is computed once per process
// from the start-up environment, so each case runs here with the environment it needs.
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QSettings>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <QUrl>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <set>
#include <string>

#include "host/linux_client/app/capture_file.h"
#include "host/linux_client/app/elevated_environment.h"
#include "host/linux_client/app/elevated_library_homes.h"
#include "host/linux_client/app/font_cache_guard.h"
#include "host/linux_client/app/invoking_user.h"
#include "host/linux_client/app/invoking_user_programs.h"
#include "host/linux_client/app/single_instance.h"
#include "host/linux_client/app/user_file_helper.h"
#include "host/linux_client/app/user_files.h"
#include "host/linux_client/app/user_folders.h"
#include "host/linux_client/app/user_settings_file.h"
#include "host/linux_client/diskspace/disk_scan_history_client.h"
#include "host/linux_client/diskspace/disk_space_history_widget.h"
#include "host/linux_client/diskspace/disk_space_page.h"
#include "host/linux_client/pages/flight_recorder/flight_recordings.h"
#include "host/linux_client/pages/installed_apps/installed_app_uninstaller.h"
#include "host/linux_client/pages/startup/autostart_toggle.h"
#include "host/linux_client/pages/startup/startup_details.h"
#include "host/linux_client/pages/system_info/system_info_export.h"
#include "host/linux_client/popout/skins/popout_skin_catalog.h"
#include "host/linux_client/popout/user_skins_folder.h"
#include "host/linux_client/recording/screen_recording_session.h"
#include "host/linux_client/remote/linux_remote_store.h"
#include "host/linux_client/window/modes/screen_recording_control.h"
#include "host/linux_client/window/task_manager_window.h"
#include "providers/apps/census_roots.h"
#include "providers/apps/desktop_entry_census.h"
#include "providers/apps/installed_apps_census.h"
#include "providers/apps/xdg_autostart.h"
#include "providers/dbus/sd_bus_binding.h"

using namespace kavo::host::linux_client;

namespace {

void UseProgramNames() {
    QCoreApplication::setOrganizationName(QStringLiteral("KAVO"));
    QCoreApplication::setApplicationName(QStringLiteral("Task Manager KAVO"));
}

void PrintOutcome(const char* what, const UserFileOutcome& outcome) {
    std::printf("%s=%d %s\n", what, outcome.ok ? 1 : 0, outcome.message.c_str());
}

void PrintVariable(const char* name) {
    const char* value = std::getenv(name);
    if (value)
        std::printf("%s=%s\n", name, value);
    else
        std::printf("%s unset\n", name);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    const std::string command = argv[1];
    // The writers run as the program runs them: with the user-side helper started and the
    // process in root's world.
    static const std::set<std::string> kWriters{"window-stopped-helper",
                                                "save-settings",
                                                "load-settings",
                                                "reset-settings",
                                                "record-start",
                                                "export-system-info",
                                                "flight-save",
                                                "record-abort",
                                                "skin-folder",
                                                "skin-catalogue",
                                                "skins-open",
                                                "autostart-toggle",
                                                "remote-save",
                                                "scan-page",
                                                "sample-report",
                                                "recording-folder",
                                                "capture",
                                                "font-guard",
                                                "helper-killed",
                                                "fonts",
                                                "user-entries",
                                                "user-rows",
                                                "runtime-folder",
                                                "session-bus",
                                                "search-lists",
                                                "uninstall-flatpak"};
    if (kWriters.count(command) != 0) AdjustElevatedEnvironment();
    if (command == "describe") {
        const InvokingUserInfo& user = InvokingUser();
        std::printf("hasValue=%d\nmethod=%d\nuserId=%u\ngroupId=%u\nuserName=%s\nhome=%s\n",
                    user.hasValue ? 1 : 0, static_cast<int>(user.method), user.userId, user.groupId,
                    user.userName.c_str(), user.homeDirectory.c_str());
        std::printf("runningAs=%s\n", RunningAsDescription().toUtf8().constData());
        return 0;
    }
    if (command == "groups") {
        for (gid_t group : InvokingUserGroups(InvokingUser())) std::printf("%u\n", group);
        return 0;
    }
    if (command == "drop") {
        const InvokingUserInfo& user = InvokingUser();
        const int result = DropToInvokingUser(user, InvokingUserGroups(user));
        const int regained = ::setuid(0);
        std::printf("drop=%d uid=%u euid=%u regained=%d\n", result, ::getuid(), ::geteuid(),
                    regained == 0 ? 1 : 0);
        return 0;
    }
    if (command == "adjust-env") {
        AdjustElevatedEnvironment();
        for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME",
                                 "XDG_STATE_HOME", "DBUS_SESSION_BUS_ADDRESS", "XAUTHORITY"}) {
            PrintVariable(name);
        }
        return 0;
    }
    if (command == "save-settings" && argc == 3) {
        std::string error;
        const bool saved =
            SaveSettingsForInvokingUser(argv[2], kavo::core::SettingsRecord{}, &error);
        std::printf("saved=%d %s\n", saved ? 1 : 0, error.c_str());
        return 0;
    }
    // load-settings <path>: the settings load of the window and of the start-up language.
    if (command == "load-settings" && argc == 3) {
        const kavo::core::SettingsLoadResult loaded = LoadSettingsForInvokingUser(argv[2]);
        std::printf("status=%d quarantined=%d %s\n", static_cast<int>(loaded.status),
                    loaded.quarantinePath.empty() ? 0 : 1, loaded.message.c_str());
        return 0;
    }
    // reset-settings <path>: what --reset-settings does to the settings file.
    if (command == "reset-settings" && argc == 3) {
        bool removed = false;
        const std::optional<std::string> error = RemoveSettingsForInvokingUser(argv[2], removed);
        std::printf("%s %s\n",
                    error     ? "refused"
                    : removed ? "Cleared"
                              : "nothing",
                    error ? error->c_str() : "");
        return 0;
    }
    // record-start <path>: a screen recording session started on that file and ended at once.
    if (command == "record-start" && argc == 3) {
        QApplication application(argc, argv);
        ScreenRecordingSession session(QString::fromLocal8Bit(argv[2]),
                                       [](QPainter& painter, const QRect& frame, const QDateTime&,
                                          std::int64_t) { painter.fillRect(frame, Qt::black); });
        QString error;
        const bool started = session.Start(error);
        if (started) session.Abort();
        std::printf("started=%d %s\n", started ? 1 : 0, error.toUtf8().constData());
        return 0;
    }
    // export-system-info <path>: the System Info export of an empty catalogue.
    if (command == "export-system-info" && argc == 3) {
        const QString error =
            WriteSystemInfoExport(QString::fromLocal8Bit(argv[2]),
                                  SystemInfoExportContents({}, QDateTime::currentDateTimeUtc()));
        std::printf("exported=%d %s\n", error.isEmpty() ? 1 : 0, error.toUtf8().constData());
        return 0;
    }
    // flight-save: a one-sample trace saved in the documents folder of HOME.
    if (command == "flight-save") {
        kavo::core::FlightTrace trace;
        trace.header.sourcePlatform = "linux";
        trace.samples.emplace_back();
        const FlightSaveOutcome saved =
            SaveTraceInFolder(trace, PathFromQString(FlightRecordingsFolder()), "20240101_0930");
        std::printf("saved=%d %s\n", saved.error ? 0 : 1,
                    saved.error ? saved.error->c_str() : saved.path.c_str());
        return 0;
    }
    // record-abort: a screen recording in the documents folder of HOME, cut short as the
    // window's shutdown cuts it; prints the file's path.
    if (command == "record-abort") {
        QApplication application(argc, argv);
        QWidget window;
        QStackedWidget stack(&window);
        stack.resize(640, 360);
        stack.addWidget(new QLabel(QStringLiteral("page")));
        WindowModeLinks links;
        links.window = &window;
        links.options.recordTarget = RecordingTarget::Summary;
        links.shuttingDown = [] { return false; };
        links.pageStack = [&stack] { return &stack; };
        links.statusBar = [] { return nullptr; };
        links.recordingAction = [] { return nullptr; };
        links.updateGraphScrollClock = [] {};
        links.refreshPageNow = [](int) {};
        ScreenRecordingControl control(links);
        if (!control.Begin(RecordingTarget::Summary)) return 3;
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 300) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        const QString path = control.OutputPath();
        control.StopForShutdown();
        std::printf("path=%s\n", QFile::encodeName(path).constData());
        return 0;
    }
    if (command == "open" && argc == 3) {
        const bool elevated = InvokingUser().hasValue;
        std::unique_ptr<QGuiApplication> application;
        if (!elevated) application = std::make_unique<QGuiApplication>(argc, argv);
        const bool opened = OpenUrlAsInvokingUser(QUrl(QString::fromUtf8(argv[2])));
        // Nothing of the launch may be left for this process to reap.
        const bool reaped = ::waitpid(-1, nullptr, WNOHANG) < 0 && errno == ECHILD;
        std::printf("opened=%d reaped=%d\n", opened ? 1 : 0, reaped ? 1 : 0);
        return 0;
    }
    if (command == "run" && argc >= 3) {
        InvokingUser();
        QStringList arguments;
        for (int i = 3; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
        std::printf("started=%d\n",
                    StartProgramAsInvokingUser(QString::fromLocal8Bit(argv[2]), arguments) ? 1 : 0);
        return 0;
    }
    if (command == "skin-folder") {
        QCoreApplication::setOrganizationName(QStringLiteral("KAVO"));
        QCoreApplication::setApplicationName(QStringLiteral("Task Manager KAVO"));
        std::printf("folder=%s\n", UserSkinFolder().toUtf8().constData());
        return 0;
    }
    // skin-catalogue <user folder>: each skin's id and whether its logo loaded, then problems.
    if (command == "skin-catalogue" && argc == 3) {
        const PopoutSkinCatalog catalog = BuildPopoutSkinCatalog(
            QString::fromLatin1(kResourceSkinFolder), QString::fromLocal8Bit(argv[2]));
        for (const LinuxPopoutSkin& entry : catalog.skins)
            std::printf("%s logo=%d\n", entry.skin.id.c_str(), entry.logoPicture ? 1 : 0);
        for (const QString& problem : catalog.problems)
            std::printf("problem=%s\n", problem.toUtf8().constData());
        return 0;
    }
    // skins-open: the skin folder as Settings' "Open Skins Folder" prepares it.
    if (command == "skins-open") {
        UseProgramNames();
        QString failure;
        const QString folder = PrepareUserSkinsFolder(&failure);
        std::printf("opened=%d %s\n", folder.isEmpty() ? 0 : 1,
                    (folder.isEmpty() ? failure : folder).toUtf8().constData());
        return 0;
    }
    // autostart-toggle <machine entry>: the user's disabled copy of a machine autostart entry.
    if (command == "autostart-toggle" && argc == 3) {
        const std::filesystem::path entry = argv[2];
        kavo::core::StartupItemSnapshot item;
        item.source = kavo::core::StartupSource::machineXdgAutostart;
        item.location = entry.parent_path().string();
        item.entryName = entry.filename().string();
        PrintOutcome("written", ToggleAutostartEntry(item, CurrentAutostartToggleEnvironment()));
        return 0;
    }
    // remote-save: the remote viewer's state saved in the data location, for the desktop user.
    if (command == "remote-save") {
        UseProgramNames();
        const InvokingUserInfo& user = InvokingUser();
        const RemoteStoreOwner owner = user.hasValue && IsRunningAsRoot()
                                           ? RemoteStoreOwner{user.userId, user.groupId}
                                           : CurrentProcessStoreOwner();
        const std::filesystem::path folder =
            std::filesystem::path(
                UserWritableLocation(QStandardPaths::AppDataLocation).toStdString()) /
            "remote";
        std::printf("saved=%d\n", LinuxRemoteStore(folder, owner).Save("{}") ? 1 : 0);
        return 0;
    }
    // scan-page <folder>...: the Disk Space page scans each folder as --scan= does and prints
    // its status line and skipped-items note; then, once the last folder's scan is listed, the
    // saved scans the page lists and the folder they are kept in.
    if (command == "scan-page" && argc >= 3) {
        UseProgramNames();
        QApplication application(argc, argv);
        std::unique_ptr<QWidget> page(CreateDiskSpacePage(nullptr));
        for (int i = 2; i < argc; ++i) {
            RunDiskSpaceScanInline(page.get(), QString::fromLocal8Bit(argv[i]));
            std::printf("status %s\n", DiskSpacePageStatusText(page.get()).toUtf8().constData());
            const auto* note =
                page->findChild<QLabel*>(QStringLiteral("DiskSpaceScanOmissionsNote"));
            if (note != nullptr && note->isVisibleTo(page.get()))
                std::printf("note %s\n", note->text().toUtf8().constData());
        }
        const DiskSpaceHistoryWidget* pane = nullptr;
        for (QWidget* child : page->findChildren<QWidget*>())
            if (!pane) pane = dynamic_cast<const DiskSpaceHistoryWidget*>(child);
        if (pane == nullptr) return 3;
        const auto listsLast = [&] {
            for (const kavo::host::diskscan::DiskScanSummary& entry : pane->Entries())
                if (entry.rootPath == argv[argc - 1]) return true;
            return false;
        };
        QElapsedTimer clock;
        clock.start();
        while (!listsLast() && clock.elapsed() < 20000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        for (const kavo::host::diskscan::DiskScanSummary& entry : pane->Entries())
            std::printf("listed %s\n", entry.rootPath.c_str());
        std::printf("folder %s\n", ScanHistoryFolder().c_str());
        return 0;
    }
    // sample-report <folder>: a process sample report's file, as the sample worker writes it.
    if (command == "sample-report" && argc == 3) {
        PrintOutcome("written", UserFilesInUse().WriteUniqueFile(argv[2], "TaskManager-1-2-",
                                                                 "-sample.txt", "report", 0600));
        return 0;
    }
    // recording-folder: the screen recordings' folder as a recording's start makes it.
    if (command == "recording-folder") {
        const QString folder = RecordingFolder();
        PrintOutcome("made", UserFilesInUse().MakeFolders(QFile::encodeName(folder).toStdString()));
        return 0;
    }
    // capture <path>: a one-pixel capture written where --capture names.
    if (command == "capture" && argc == 3) {
        QImage image(1, 1, QImage::Format_RGB32);
        image.fill(Qt::black);
        std::printf("written=%d\n", WriteCaptureImage(image, QString::fromLocal8Bit(argv[2])));
        return 0;
    }
    // helper-killed: a settings save, then the helper killed, then two saves and a recording
    // folder, each served by the helper there is then; prints whether it was a fresh one.
    if (command == "helper-killed" && argc == 3) {
        UseProgramNames();
        const std::filesystem::path file = argv[2];
        std::string error;
        std::printf(
            "first=%d\n",
            SaveSettingsForInvokingUser(file, kavo::core::SettingsRecord{}, &error) ? 1 : 0);
        const pid_t helper = UserFileHelperProcessId();
        if (helper <= 0 || ::kill(helper, SIGKILL) != 0) return 3;
        // Its launcher reaps it.
        while (::kill(helper, 0) == 0) ::usleep(1000);
        for (int i = 0; i < 2; ++i) {
            const bool saved =
                SaveSettingsForInvokingUser(file, kavo::core::SettingsRecord{}, &error);
            std::printf("saved=%d %s\n", saved ? 1 : 0, error.c_str());
        }
        const QString folder = RecordingFolder();
        PrintOutcome("made", UserFilesInUse().MakeFolders(QFile::encodeName(folder).toStdString()));
        const pid_t fresh = UserFileHelperProcessId();
        std::printf("fresh=%d\n", fresh > 0 && fresh != helper ? 1 : 0);
        return 0;
    }
    // window-stopped-helper: the window of an elevated run, in French, against a user-side
    // helper that the user stops: a request of the GUI thread and then a save on the settings
    // worker each fail once the deadline has passed, the window paints while the worker waits,
    // the next request finds a fresh helper, and Ctrl+Q ends the program with yet another one
    // stopped. Prints what each step came to.
    if (command == "window-stopped-helper") {
        QApplication application(argc, argv);
        UseProgramNames();
        QTranslator french;
        if (french.load(QStringLiteral(":/i18n/kavo_fr.qm")))
            application.installTranslator(&french);
        WindowSeams seams;
        seams.createPlatformServices = [] {
            return std::unique_ptr<kavo::providers::PlatformServices>();
        };
        auto window = std::make_unique<TaskManagerWindow>(nullptr, StartupOptions{}, seams);
        struct PaintCounter : QObject {
            QWidget* window = nullptr;
            int paints = 0;
            bool eventFilter(QObject* watched, QEvent* event) override {
                auto* widget = qobject_cast<QWidget*>(watched);
                if (event->type() == QEvent::Paint && widget && widget->window() == window)
                    ++paints;
                return false;
            }
        } counter;
        counter.window = window.get();
        application.installEventFilter(&counter);
        window->show();
        const auto pump = [&](const std::function<bool()>& done, qint64 limitMs) {
            QElapsedTimer clock;
            clock.start();
            while (!done() && clock.elapsed() < limitMs) {
                window->update();
                QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            }
            return done();
        };
        pump([&] { return counter.paints > 0; }, 10000);
        UserFiles& files = UserFilesInUse();
        const std::filesystem::path home =
            QFile::encodeName(UserWritableLocation(QStandardPaths::HomeLocation)).toStdString();
        // Answered: whatever the window sent before it has been answered too.
        files.Status(home, true);
        const auto stopHelper = [] {
            const pid_t helper = UserFileHelperProcessId();
            return helper > 0 && ::kill(helper, SIGSTOP) == 0 ? helper : pid_t(0);
        };

        // A request another thread of the window sent a moment before stands ahead of this one:
        // that one fails at the deadline and this one goes to the fresh helper, which answers.
        // The step is then taken again, with the fresh helper stopped.
        pid_t first = 0;
        bool guiServed = true;
        qint64 guiMs = 0;
        QElapsedTimer clock;
        for (int attempt = 0; attempt < 3 && guiServed; ++attempt) {
            if (attempt > 0) files.Status(home, true);
            first = stopHelper();
            clock.start();
            guiServed = files.Status(home, true).has_value();
            guiMs = clock.elapsed();
        }
        std::printf("gui served=%d ms=%lld\n", guiServed ? 1 : 0, guiMs);

        files.Status(home, true);
        const pid_t second = stopHelper();
        const int paintsBefore = counter.paints;
        clock.restart();
        window->RequestSettingsSave();
        const QString reason =
            QCoreApplication::translate("QWidget", "the user-side helper did not answer in time");
        const bool failed = pump([&] { return window->StatusMessage().contains(reason); },
                                 3 * kUserFileReplyDeadline.count());
        std::printf("worker failed=%d ms=%lld painted=%d english=%d\n", failed ? 1 : 0,
                    clock.elapsed(), counter.paints - paintsBefore > 2 ? 1 : 0,
                    window->StatusMessage().contains(u"did not answer") ? 1 : 0);

        const bool served = files.Status(home, true).has_value();
        const pid_t third = UserFileHelperProcessId();
        std::printf(
            "next served=%d fresh=%d\n", served ? 1 : 0,
            first > 0 && second > 0 && third > 0 && third != first && third != second ? 1 : 0);

        stopHelper();
        QTimer::singleShot(0, window.get(),
                           [&] { QTest::keyClick(window.get(), Qt::Key_Q, Qt::ControlModifier); });
        clock.restart();
        const int code = application.exec();
        window.reset();
        std::printf("quit code=%d ms=%lld\n", code, clock.elapsed());
        return 0;
    }
    // desktop-session <program>: the start-up's environment, what this process sees of the X
    // authority, then the program started as the user (it reports what it sees itself).
    if (command == "desktop-session" && argc == 3) {
        AdjustElevatedEnvironment();
        PrintVariable("XAUTHORITY");
        std::printf("started=%d\n",
                    StartProgramAsInvokingUser(QString::fromLocal8Bit(argv[2]), {}) ? 1 : 0);
        return 0;
    }
    if (command == "font-guard") {
        InvokingUser();
        ApplyFontCacheGuard();
        PrintVariable("XDG_CACHE_HOME");
        return 0;
    }
    // fonts: a start as the program makes it, then text drawn, so that fontconfig reads its
    // configuration and fills its caches.
    if (command == "fonts") {
        ApplyFontCacheGuard();
        KeepLibraryWritesOutOfUserHome();
        QApplication application(argc, argv);
        QImage image(200, 40, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            painter.drawText(image.rect(), QStringLiteral("KAVO"));
        }
        std::printf("families=%d\n", QFontDatabase::families().isEmpty() ? 0 : 1);
        return 0;
    }
    // user-entries: the user's autostart entries and desktop applications as the Startup and
    // Installed Apps pages read them.
    if (command == "user-entries") {
        bool complete = false;
        for (const kavo::core::StartupItemSnapshot& item :
             kavo::providers::CollectXdgAutostartItems(
                 {}, &complete, std::chrono::steady_clock::now() + std::chrono::minutes(1))) {
            if (item.source == kavo::core::StartupSource::userXdgAutostart)
                std::printf("autostart %s\n", item.entryName.c_str());
        }
        std::vector<kavo::providers::ApplicationsDirectory> user;
        for (const auto& folder :
             kavo::providers::DefaultInstalledAppCensusRoots().applicationsDirectories) {
            if (folder.user) user.push_back(folder);
        }
        for (const auto& entry : kavo::providers::CollectDesktopApplicationEntries(user, {}))
            std::printf("application %s\n", entry.desktopId.c_str());
        return 0;
    }
    // user-rows: the Startup page's autostart entries of the user's, each with what its details
    // show of the program it starts, then the Installed Apps page's AppImage rows from the
    // user's applications, each with its size and whether it has a date.
    if (command == "user-rows") {
        bool complete = false;
        for (const kavo::core::StartupItemSnapshot& item :
             kavo::providers::CollectXdgAutostartItems(
                 {}, &complete, std::chrono::steady_clock::now() + std::chrono::minutes(1))) {
            if (item.source != kavo::core::StartupSource::userXdgAutostart) continue;
            const std::optional<QString> program =
                ResolveStartupProgram(QString::fromStdString(item.command), true);
            const ExecutableFileInfo info =
                program ? DescribeExecutableFile(*program, true) : ExecutableFileInfo{};
            std::printf("autostart %s program=%d size=%s\n", item.entryName.c_str(),
                        program ? 1 : 0, info.present ? info.size.toUtf8().constData() : "-");
        }
        kavo::providers::InstalledAppCensusRoots roots =
            kavo::providers::DefaultInstalledAppCensusRoots();
        std::erase_if(roots.applicationsDirectories,
                      [](const auto& folder) { return !folder.user; });
        roots.flatpakInstallations.clear();
        roots.dpkgStatusFile = roots.dpkgInfoDirectory = roots.snapMountDirectory =
            roots.snapdSnapsDirectory = roots.snapdDesktopApplicationsDirectory = "/nonexistent";
        kavo::providers::DpkgInventory dpkg;
        const kavo::providers::InstalledAppCensusResult census =
            kavo::providers::CollectInstalledApps({}, 0, dpkg, roots, {});
        for (const kavo::core::InstalledAppSnapshot& app : census.apps) {
            if (app.source != kavo::core::InstalledAppSource::linuxAppImage) continue;
            const std::string size =
                app.sizeBytes.value ? std::to_string(*app.sizeBytes.value) : std::string("-");
            std::printf("appimage %s size=%s dated=%d\n", app.id.c_str(), size.c_str(),
                        app.installedAtWallClockNs.value ? 1 : 0);
        }
        return 0;
    }
    if (command == "font-scan" && argc == 3) {
        std::printf("found=%zu\n", FindMisversionedCacheFiles(argv[2]).size());
        return 0;
    }
    // file-dialog: a start as the program makes it, then Qt's own file dialog opened and closed;
    // prints where Qt keeps the dialog's state and where Mesa keeps its shader cache.
    if (command == "file-dialog") {
        AdjustElevatedEnvironment();
        KeepLibraryWritesOutOfUserHome();
        QApplication application(argc, argv);
        UseProgramNames();
        {
            QFileDialog dialog(nullptr, QStringLiteral("Choose"), QDir::homePath());
            dialog.setOption(QFileDialog::DontUseNativeDialog);
            dialog.setFileMode(QFileDialog::Directory);
            dialog.show();
            QCoreApplication::processEvents();
            dialog.reject();
        }
        std::printf("state=%s\n",
                    QFile::encodeName(
                        QSettings(QSettings::UserScope, QStringLiteral("QtProject")).fileName())
                        .constData());
        PrintVariable("MESA_SHADER_CACHE_DIR");
        return 0;
    }
    // working-folder <folder> <name>: started in <folder>, the folder the process works from,
    // then <name> (relative) written as the user's file.
    if (command == "working-folder" && argc == 4) {
        if (::chdir(argv[2]) != 0) return 3;
        AdjustElevatedEnvironment();
        std::error_code error;
        std::printf("working=%s\n", std::filesystem::current_path(error).c_str());
        PrintOutcome("written", UserFilesInUse().WriteFile(argv[3], "x"));
        return 0;
    }
    // runtime-folder: the runtime folder the process and Qt use, with its owner and mode, and
    // the Wayland connection the start-up handed over: its descriptor and whom it reached.
    if (command == "runtime-folder") {
        PrintVariable("XDG_RUNTIME_DIR");
        const char* handed = std::getenv("WAYLAND_SOCKET");
        QGuiApplication application(argc, argv);
        const QByteArray qt =
            QFile::encodeName(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation));
        struct stat status {};
        const bool there = ::lstat(qt.constData(), &status) == 0;
        std::printf("qt=%s owner=%d mode=%o\n", qt.constData(), there ? int(status.st_uid) : -1,
                    there ? unsigned(status.st_mode & 07777) : 0u);
        if (handed != nullptr) {
            sockaddr_un peer{};
            socklen_t size = sizeof peer;
            const int fd = std::atoi(handed);
            const bool named = ::getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &size) == 0 &&
                               size > sizeof(sa_family_t);
            std::printf("display peer=%s\n", named ? peer.sun_path : "-");
        }
        return 0;
    }
    // session-bus: whom the session bus sees on a connection the process opens, the address the
    // process itself keeps, and the one a program run as the user gets.
    if (command == "session-bus") {
        sd_bus* bus = nullptr;
        const int opened = kavo::providers::SdBusOpenUser(&bus);
        const char* name = nullptr;
        std::uint32_t uid = 0;
        bool asked = false;
        if (opened >= 0 && kavo::providers::SdBusGetUniqueName(bus, &name) >= 0) {
            sd_bus_error error = kavo::providers::SdBusErrorNull();
            sd_bus_message* reply = nullptr;
            asked =
                kavo::providers::SdBusCallMethod(
                    bus, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                    "GetConnectionUnixUser", &error, &reply, "s", name) >= 0 &&
                kavo::providers::SdBusMessageRead(reply, "u", &uid) > 0;
            kavo::providers::SdBusMessageUnref(reply);
            kavo::providers::SdBusErrorFree(&error);
        }
        if (bus) kavo::providers::SdBusUnref(bus);
        if (asked)
            std::printf("bus user=%u\n", uid);
        else
            std::printf("bus failed=%d\n", opened);
        PrintVariable("DBUS_SESSION_BUS_ADDRESS");
        for (const auto& [variable, value] :
             BuildDesktopUserEnvironment(CaptureDesktopSession(InvokingUser())))
            if (variable == "DBUS_SESSION_BUS_ADDRESS")
                std::printf("user DBUS_SESSION_BUS_ADDRESS=%s\n", value.c_str());
        return 0;
    }
    // search-lists: the XDG search lists the process and Qt keep, then the applications the
    // census finds in the user's lists (with whether each counts as the user's) and the
    // autostart folders it reads.
    if (command == "search-lists") {
        QCoreApplication application(argc, argv);
        PrintVariable("XDG_CONFIG_DIRS");
        PrintVariable("XDG_DATA_DIRS");
        PrintVariable("PATH");
        for (const auto& [variable, value] :
             BuildDesktopUserEnvironment(CaptureDesktopSession(InvokingUser())))
            if (variable == "PATH") std::printf("user PATH=%s\n", value.c_str());
        for (const QString& folder :
             QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation) +
                 QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
            std::printf("qt %s\n", QFile::encodeName(folder).constData());
        for (const auto& entry : kavo::providers::CollectDesktopApplicationEntries(
                 kavo::providers::DefaultInstalledAppCensusRoots().applicationsDirectories, {}))
            if (entry.desktopId.starts_with("kavo-test"))
                std::printf("application %s user=%d\n", entry.desktopId.c_str(),
                            entry.user ? 1 : 0);
        bool complete = false;
        for (const kavo::core::StartupItemSnapshot& item :
             kavo::providers::CollectXdgAutostartItems(
                 {}, &complete, std::chrono::steady_clock::now() + std::chrono::minutes(1)))
            if (item.entryName.starts_with("kavo-test"))
                std::printf("autostart %s\n", item.entryName.c_str());
        return 0;
    }
    // uninstall-flatpak <tool folder> <user|system>: the remover takes org.example.App away with
    // the flatpak it finds there, confirmed at once; prints its report.
    if (command == "uninstall-flatpak" && argc == 4) {
        QApplication application(argc, argv);
        UninstallerSeams seams;
        seams.toolDirectories = {argv[2]};
        seams.runningAsRoot = IsRunningAsRoot;
        seams.askConfirmation = [](QWidget*, const QString&, const QString&, const QString&) {
            return true;
        };
        seams.showMessage = [](QWidget*, UninstallMessageIcon, const QString& text,
                               const QString& informative) {
            std::printf("report %s %s\n", text.toUtf8().constData(),
                        informative.toUtf8().constData());
        };
        const bool user = std::strcmp(argv[3], "user") == 0;
        InstalledAppUninstaller uninstaller(nullptr, {}, {}, seams);
        uninstaller.Uninstall(
            {{kavo::core::InstalledAppSource::linuxFlatpak,
              user ? kavo::core::InstallScope::user : kavo::core::InstallScope::machine,
              "org.example.App", QStringLiteral("App")}});
        QElapsedTimer clock;
        clock.start();
        while (uninstaller.IsBusy() && clock.elapsed() < 20000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return uninstaller.IsBusy() ? 3 : 0;
    }
    // instance-claim: a start's claim of the instance, as the program makes it.
    if (command == "instance-claim") {
        AdjustElevatedEnvironment();
        QCoreApplication application(argc, argv);
        UseProgramNames();
        SingleInstanceCoordinator coordinator(QStringLiteral("1.1.1"), ::getuid());
        const bool activated = coordinator.ClaimInstance();
        std::printf("activated=%d lock=%d listening=%d socket=%s\n", activated ? 1 : 0,
                    coordinator.HoldsLock() ? 1 : 0, coordinator.IsListening() ? 1 : 0,
                    QFile::encodeName(coordinator.SocketPath()).constData());
        return 0;
    }
    // instance <activate|send> <release>: exit 0 when a running instance acknowledged.
    if (command == "instance" && argc == 4) {
        QCoreApplication application(argc, argv);
        SingleInstanceCoordinator coordinator(QString::fromUtf8(argv[3]), ::getuid());
        const bool acknowledged = std::strcmp(argv[2], "activate") == 0
                                      ? coordinator.ActivateRunningInstance()
                                      : coordinator.SendActivationRequest();
        return acknowledged ? 0 : 1;
    }
    return 2;
}
