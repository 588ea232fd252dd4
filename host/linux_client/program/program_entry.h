#pragma once

#include <QByteArray>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QVersionNumber>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "host/linux_client/app/startup_options.h"

class QTranslator;

namespace kavo::host::linux_client {

class TaskManagerWindow;

// What main lets a caller replace: tests build failing windows.
struct ProgramHooks {
    std::function<std::unique_ptr<TaskManagerWindow>(const StartupOptions&)> buildWindow;
    std::function<void(const QString& message)> showStartupFailure;
};

// The whole program: hand-off, maintenance or interactive run. Returns the exit status.
int RunProgram(int argc, char** argv, const ProgramHooks& hooks = {});

// The display-platform decision of an interactive run: the value to give QT_QPA_PLATFORM,
// or nothing to leave it alone. `arguments` excludes the program name.
struct DisplayEnvironment {
    bool qpaPlatformSet = false;
    bool waylandDisplaySet = false;
    bool displaySet = false;
    QVersionNumber runtimeQtVersion;
};
std::optional<QByteArray> ChooseDisplayPlatform(const QStringList& arguments,
                                                const DisplayEnvironment& environment);

// Whether any argument starts one of the automation options.
bool IsAutomationRun(const QStringList& arguments);

// The interface locale: the "--language" option (already lower-cased), else the language kept in
// the settings file, else the system locale. Language tags are case-insensitive, but QLocale reads
// a lower-cased script ("zh-hant") as no script at all, so the tag's case is restored first.
QLocale LocaleForLanguage(const QString& language);
QLocale ChooseInterfaceLocale(const QString& languageOption,
                              const std::filesystem::path& settingsFile);

// Loads "<stem>_<locale>" from `folder`, falling back to English.
bool LoadTranslation(QTranslator& translator, const QLocale& locale, const QString& stem,
                     const QString& folder);

// Installs Qt's own catalogue and then the program's for `locale`, each only when found, as
// children of the application object; returns the installed ones.
std::vector<QTranslator*> InstallTranslators(const QLocale& locale);

}  // namespace kavo::host::linux_client
