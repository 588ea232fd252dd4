/*
 * Carries the desktop client from its raw command line to an exit status. RunProgram passes two
 * screensaver switches to a companion executable; otherwise it settles the environment, options
 * and display platform before a QApplication exists, because Qt reads them while that object is
 * built. Identity, style, icon and fonts follow, then the single-instance claim, the translations,
 * the window and the event loop. The platform, automation and language decisions depend on their
 * parameters alone. One coordinator spans the window's life and holds a callback into it, so
 * shutdown detaches the callback, then destroys the window, then the coordinator.
 */
#include "host/linux_client/program/program_entry.h"

#include <unistd.h>

#include <QApplication>
#include <QCoreApplication>
#include <QIcon>
#include <QImage>
#include <QLibraryInfo>
#include <QMainWindow>
#include <QMessageBox>
#include <QPixmap>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStyleFactory>
#include <QTimer>
#include <QTranslator>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "host/linux_client/app/elevated_environment.h"
#include "host/linux_client/app/elevated_library_homes.h"
#include "host/linux_client/app/embedded_fonts.h"
#include "host/linux_client/app/font_cache_guard.h"
#include "host/linux_client/app/freed_memory.h"
#include "host/linux_client/app/invoking_user.h"
#include "host/linux_client/app/single_instance.h"
#include "host/linux_client/app/user_folders.h"
#include "host/linux_client/app/user_settings_file.h"
#include "host/linux_client/desktop/appearance_probe.h"
#include "host/linux_client/widgets/accessibility_factory.h"
#include "host/linux_client/widgets/painting.h"
#include "host/linux_client/widgets/sort_indicator_style.h"
#include "host/linux_client/window/task_manager_window.h"
#include "kavo/build_identity.h"

namespace kavo::host::linux_client {
namespace {

constexpr const char* kReleaseVersion = kavo::build::kReleaseVersion;
const char* const kHelperPrefix = "KAVO screensaver helper";

// Compared as prefixes: entries ending in "=" match only with a value attached, while "--record"
// also matches any longer switch that begins that way. "--language-relaunch" is listed so that a
// relaunched copy skips the ordinary instance claim in RunProgram.
constexpr std::array<const char*, 10> kAutomationPrefixes{
    "--self-test",    "--smoke",
    "--capture",      "--page=",
    "--device=",      "--system-info-category=",
    "--window-size=", "--popout-skin=",
    "--record",       "--language-relaunch",
};

constexpr std::array<const char*, 6> kEmbeddedFonts{
    ":/kavo/fonts/Michroma-Regular.ttf",    ":/kavo/fonts/LED Dot-Matrix.ttf",
    ":/kavo/fonts/Selawik-Regular.woff2",   ":/kavo/fonts/Selawik-SemiBold.woff2",
    ":/kavo/fonts/Selawik-SemiLight.woff2", ":/kavo/fonts/Selawik-Bold.woff2",
};

constexpr std::array<int, 7> kIconSizes{16, 24, 32, 48, 64, 128, 256};

// Decodes with the locale's 8-bit encoding and leaves out argv[0]; an argc of 0 or 1 gives an
// empty list.
QStringList ArgumentsAfterProgram(int argc, char** argv) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

// A variable that is set but empty counts as not set.
bool EnvironmentSet(const char* name) { return !qEnvironmentVariableIsEmpty(name); }

// Replaces the process with the companion program named by the first argument. Returns only
// on failure, with the exit status.
int HandOffToCompanion(int argc, char** argv) {
    // The error_code overload reports a failed lookup without throwing, which matters because this
    // runs outside the try block in RunProgram.
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error || self.empty()) {
        std::fputs("Cannot locate the KAVO screensaver helper.\n", stderr);
        return 1;
    }
    const bool screensaver = std::strcmp(argv[1], "--screensaver") == 0;
    // The companion is taken from the directory of the running executable, so neither PATH nor the
    // working directory affects which program starts.
    const std::string companion =
        (self.parent_path() / (screensaver ? "kavo-screensaver" : "kavo-register-screensaver"))
            .string();
    // The new argument list has the companion's path as argv[0], drops the switch that chose it
    // and forwards the rest: "--screensaver -a b" arrives as "-a b". The pointers borrow from
    // `companion` and argv, so both must stay alive until execv, which also needs the closing
    // null.
    std::vector<char*> arguments;
    arguments.push_back(const_cast<char*>(companion.c_str()));
    for (int i = 2; i < argc; ++i) arguments.push_back(argv[i]);
    arguments.push_back(nullptr);
    ::execv(companion.c_str(), arguments.data());
    // Reached only when execv failed. perror reads errno, so a call placed in between could
    // replace the reason.
    std::perror(kHelperPrefix);
    return 1;
}

// Qt builds AppConfigLocation from the organization and application names, so this must run before
// a settings path is computed. The non-interactive form stops after the names.
void SetIdentity(QCoreApplication& application, bool interactive) {
    QCoreApplication::setOrganizationName(QStringLiteral("KAVO"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("kavo.dev"));
    QCoreApplication::setApplicationName(QStringLiteral("Task Manager KAVO"));
    if (!interactive) return;
    const QString release = QString::fromLatin1(kReleaseVersion);
    QCoreApplication::setApplicationVersion(release + QStringLiteral(" \u2014 ") + release);
    QGuiApplication::setDesktopFileName(QStringLiteral("com.kavo.taskmanager"));
    (void)application;
}

int ResetSettings(int argc, char** argv) {
    std::unique_ptr<QCoreApplication> owned;
    // A core application is enough here and needs no display, so settings can be cleared from a
    // plain terminal. An application object that already exists is reused, since Qt allows one at
    // a time.
    if (!QCoreApplication::instance()) owned = std::make_unique<QCoreApplication>(argc, argv);
    SetIdentity(*QCoreApplication::instance(), false);
    const std::filesystem::path target =
        std::filesystem::path(
            UserWritableLocation(QStandardPaths::AppConfigLocation).toStdString()) /
        "settings.json";
    // Separates a deleted file from one that was not there; both count as success with status 0,
    // and only an error gives 1.
    bool removed = false;
    if (const std::optional<std::string> error = RemoveSettingsForInvokingUser(target, removed)) {
        std::fprintf(stderr, "error: could not clear %s: %s\n", target.c_str(), error->c_str());
        return 1;
    }
    if (removed)
        std::fprintf(stdout, "Cleared %s.\n", target.c_str());
    else
        std::fprintf(stdout, "No settings file at %s.\n", target.c_str());
    return 0;
}

QIcon BuildWindowIcon() {
    QIcon icon;
    const QImage source = ReadEmbeddedPng(QStringLiteral(":/kavo/app-icon.png"));
    if (source.isNull()) return icon;
    // Each size is the side of a bounding square, so the proportions hold: a 200x100 source
    // becomes 64x32 at size 64.
    for (int size : kIconSizes) {
        icon.addPixmap(QPixmap::fromImage(source.scaled(size, size, Qt::KeepAspectRatio,
                                                        Qt::SmoothTransformation)),
                       QIcon::Normal, QIcon::Off);
    }
    return icon;
}

void DefaultStartupFailure(const QString& message) {
    QMessageBox box(QMessageBox::Critical, QMainWindow::tr("Task Manager KAVO"),
                    QMainWindow::tr("The Linux client could not start: %1").arg(message),
                    QMessageBox::Ok);
    // Keeps markup characters in an exception's message from being interpreted as rich text.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

}  // namespace

// Gives a value only when both a Wayland and an X display are announced, nobody chose a platform,
// and the running Qt is older than 6.5.2. Qt then tries xcb first and wayland second. With both
// displays, 6.4.2 gives "xcb;wayland" and 6.5.2 gives nothing, leaving Qt's own choice in place.
std::optional<QByteArray> ChooseDisplayPlatform(const QStringList& arguments,
                                                const DisplayEnvironment& environment) {
    bool userChose = environment.qpaPlatformSet;
    for (QString argument : arguments) {
        // Qt accepts its options with one or two dashes, so "--platform=xcb" is reduced to
        // "-platform=xcb" before the comparison.
        if (argument.startsWith(u"--")) argument.remove(0, 1);
        if (argument == u"-platform" || argument.startsWith(u"-platform=")) userChose = true;
    }
    if (userChose || !environment.waylandDisplaySet || !environment.displaySet) return std::nullopt;
    if (environment.runtimeQtVersion >= QVersionNumber(6, 5, 2)) return std::nullopt;
    return QByteArray("xcb;wayland");
}

bool IsAutomationRun(const QStringList& arguments) {
    for (const QString& argument : arguments) {
        for (const char* prefix : kAutomationPrefixes) {
            if (argument.startsWith(QLatin1StringView(prefix))) return true;
        }
    }
    return false;
}

// Accepts either separator and any letter case: "ZH_hant_tw" splits into three parts and is
// rejoined as "zh-Hant-TW". Later parts of other lengths pass through unchanged.
QLocale LocaleForLanguage(const QString& language) {
    QStringList parts = language.split(QRegularExpression(QStringLiteral("[-_]")));
    for (qsizetype i = 0; i < parts.size(); ++i) {
        QString& part = parts[i];
        if (i == 0) {
            part = part.toLower();
        } else if (part.size() == 4) {
            part = part.left(1).toUpper() + part.mid(1).toLower();  // script: "Hant"
        } else if (part.size() == 2 || part.size() == 3) {
            part = part.toUpper();  // territory: "TW", "419"
        }
    }
    return QLocale(parts.join(u'-'));
}

// The command line wins over the saved language, and the settings file is read only when the
// option is empty. With both empty, the system locale is used.
QLocale ChooseInterfaceLocale(const QString& languageOption,
                              const std::filesystem::path& settingsFile) {
    QString language = languageOption;
    if (language.isEmpty())
        language = QString::fromStdString(
            LoadSettingsForInvokingUser(settingsFile).settings.applicationLanguage);
    return language.isEmpty() ? QLocale::system() : LocaleForLanguage(language);
}

// Falls back to the English catalogue, so false means that neither the locale's file nor the
// English one could be loaded.
bool LoadTranslation(QTranslator& translator, const QLocale& locale, const QString& stem,
                     const QString& folder) {
    if (translator.load(locale, stem, QStringLiteral("_"), folder)) return true;
    return translator.load(QLocale(QStringLiteral("en")), stem, QStringLiteral("_"), folder);
}

// Qt searches the most recently installed translator first, so the order of this table lets the
// client's own catalogue answer before Qt's.
std::vector<QTranslator*> InstallTranslators(const QLocale& locale) {
    const std::array<std::pair<QString, QString>, 2> catalogues{{
        {QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)},
        {QStringLiteral("kavo"), QStringLiteral(":/i18n")},
    }};
    std::vector<QTranslator*> installed;
    for (const auto& [stem, folder] : catalogues) {
        // Parented to the application, which must therefore exist already and which deletes the
        // installed translators with itself; one that loaded nothing is deleted here at once.
        auto* translator = new QTranslator(QCoreApplication::instance());
        if (LoadTranslation(*translator, locale, stem, folder)) {
            QCoreApplication::installTranslator(translator);
            installed.push_back(translator);
        } else {
            delete translator;
        }
    }
    return installed;
}

int RunProgram(int argc, char** argv, const ProgramHooks& hooks) {
    // Only the first argument is tested, and before any other setup, so the companion starts with
    // the environment as it was received.
    if (argc > 1 && (std::strcmp(argv[1], "--screensaver") == 0 ||
                     std::strcmp(argv[1], "--register-screensaver") == 0)) {
        return HandOffToCompanion(argc, argv);
    }

    AdjustElevatedEnvironment();
    // Copied before a QApplication is built, because its constructor removes the options Qt
    // recognises from argc and argv. ChooseDisplayPlatform needs to see "-platform" among them.
    const QStringList rawArguments = ArgumentsAfterProgram(argc, argv);
    StartupOptions options = ParseCommandLine(argc, argv);
    const bool userChoseScheme =
        std::any_of(rawArguments.begin(), rawArguments.end(),
                    [](const QString& a) { return a.startsWith(u"--system-color-scheme="); });
    if (!options.error) {
        // The result packs four bytes, lowest first: scheme value, scheme known, contrast value,
        // contrast known. For 0x01000101 the scheme becomes true and the contrast false; a zero
        // "known" byte leaves that option as parsed. Contrast is also left alone when the options
        // already carry it.
        const std::uint32_t probe = ProbeElevatedColorScheme(userChoseScheme);
        if ((probe >> 8) & 0xFF) options.systemColorScheme = (probe & 0xFF) != 0;
        if (((probe >> 24) & 0xFF) && !options.systemContrastHigh)
            options.systemContrastHigh = ((probe >> 16) & 0xFF) != 0;
    }
    if (options.error) {
        std::fprintf(stderr, "error: %s\n", options.error->toUtf8().constData());
        return 1;
    }
    // Placed after the error check, so a command line that failed to parse returns 1 without
    // clearing anything.
    if (rawArguments.contains(QStringLiteral("--reset-settings"))) return ResetSettings(argc, argv);

    ApplyFontCacheGuard();
    KeepLibraryWritesOutOfUserHome();
    const DisplayEnvironment display{EnvironmentSet("QT_QPA_PLATFORM"),
                                     EnvironmentSet("WAYLAND_DISPLAY"), EnvironmentSet("DISPLAY"),
                                     QVersionNumber::fromString(QLatin1StringView(qVersion()))};
    if (const auto platform = ChooseDisplayPlatform(rawArguments, display))
        qputenv("QT_QPA_PLATFORM", *platform);

    // Tests run the program inside their own application object.
    std::unique_ptr<QApplication> application;
    if (!QCoreApplication::instance()) application = std::make_unique<QApplication>(argc, argv);
    SetIdentity(*QCoreApplication::instance(), true);
    QApplication::setStyle(new SortIndicatorStyle(QStyleFactory::create(QStringLiteral("Fusion"))));
    QApplication::setWindowIcon(BuildWindowIcon());
    InstallAccessibilityFactory();
    for (const char* font : kEmbeddedFonts) RegisterEmbeddedFont(QString::fromUtf8(font));

    // When the application was built here, argc and argv no longer hold Qt's own options and are
    // read again; inside a test's application they were not touched, so the first copy serves.
    const QStringList arguments = application ? ArgumentsAfterProgram(argc, argv) : rawArguments;
    const bool automation = IsAutomationRun(arguments);
    auto coordinator = std::make_unique<SingleInstanceCoordinator>(
        QString::fromLatin1(kReleaseVersion), ::getuid());
    // Automation runs skip the claim through the short circuit, so they can start beside an open
    // window.
    if (!automation && coordinator->ClaimInstance()) return 0;
    // A language relaunch becomes the instance once the copy that started it has ended, so a
    // later start raises this window instead of opening a second one.
    QStringList otherArguments = arguments;
    // The relaunch switch is itself an automation prefix, so it has to be removed before asking
    // again. With "--page=x" beside it the run still counts as automation and takes nothing over.
    if (otherArguments.removeAll(QStringLiteral("--language-relaunch")) > 0 &&
        !IsAutomationRun(otherArguments))
        coordinator->TakeOverInstance();

    bool selfTest = false;
    QString language;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        if (arguments[i] == u"--self-test") selfTest = true;
        // A trailing "--language" without a value is ignored, and the last complete pair wins.
        // Lowering the case loses nothing, since LocaleForLanguage restores it.
        if (arguments[i] == u"--language" && i + 1 < arguments.size())
            language = arguments[i + 1].toLower();
    }
    const bool languageRelaunch = arguments.contains(QStringLiteral("--language-relaunch"));

    int status = 1;
    try {
        const QLocale locale = ChooseInterfaceLocale(
            language,
            std::filesystem::path(
                UserWritableLocation(QStandardPaths::AppConfigLocation).toStdString()) /
                "settings.json");
        // Must precede building the window, so that texts translated during construction already
        // find their catalogue.
        InstallTranslators(locale);

        options.selfTest = selfTest;
        std::unique_ptr<TaskManagerWindow> window =
            hooks.buildWindow ? hooks.buildWindow(options)
                              : std::make_unique<TaskManagerWindow>(nullptr, options);
        // The callback keeps this plain pointer while `window` remains the owner, so it is valid
        // only until the window is destroyed.
        TaskManagerWindow* shown = window.get();
        coordinator->SetActivationCallback([shown] {
            shown->showNormal();
            shown->show();
            shown->raise();
            shown->activateWindow();
        });
        // A language relaunch matches the automation prefixes yet is an ordinary session for the
        // user, so it gets these attachments as well.
        if (!automation || languageRelaunch) {
            window->AttachSummonShortcut();
            window->AllowRemoteServerStart();
            window->AttachScreenLockWatcher();
        }
        window->show();
        if (selfTest) window->BeginSelfTest();
        QTimer* const memoryReturn = KeepReturningFreedMemory(QCoreApplication::instance());
        status = QApplication::exec();
        delete memoryReturn;
        // Detached before the window goes, so an activation arriving during teardown cannot reach
        // a destroyed window.
        coordinator->SetActivationCallback({});
        window.reset();
    } catch (const std::exception& e) {
        const QString message = QString::fromUtf8(e.what());
        if (hooks.showStartupFailure)
            hooks.showStartupFailure(message);
        else
            DefaultStartupFailure(message);
        status = 1;
    }
    // Ends the coordinator while the application object still exists, on both the normal and the
    // failure path.
    coordinator.reset();
    return status;
}

}  // namespace kavo::host::linux_client
