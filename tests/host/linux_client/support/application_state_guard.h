#pragma once

#include <QApplication>
#include <QByteArray>
#include <QFont>
#include <QIcon>
#include <QList>
#include <QPalette>
#include <QPointer>
#include <QStyle>
#include <QStyleFactory>
#include <QTranslator>
#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace kavo::host::linux_client::testing {

// Puts back what a test's window or program run sets on the one application object all tests
// share: style sheet, palette, font, style, identity, icon, catalogues and the environment the
// program reads its homes from. Without it, a later test in the same process draws under the
// dark style sheet or reads its texts through the English catalogue.
class ApplicationStateGuard {
  public:
    ApplicationStateGuard()
        : styleSheet_(qApp->styleSheet()),
          palette_(QApplication::palette()),
          font_(QApplication::font()),
          style_(QApplication::style()),
          styleName_(QApplication::style()->name()),
          icon_(QApplication::windowIcon()),
          organization_(QCoreApplication::organizationName()),
          domain_(QCoreApplication::organizationDomain()),
          application_(QCoreApplication::applicationName()),
          version_(QCoreApplication::applicationVersion()),
          desktopFile_(QGuiApplication::desktopFileName()) {
        for (QTranslator* t : qApp->findChildren<QTranslator*>(Qt::FindDirectChildrenOnly))
            translators_.emplace_back(t);
        for (const char* name : kEnvironment) {
            environment_.emplace_back(name, qEnvironmentVariableIsSet(name)
                                                ? std::optional<QByteArray>(qgetenv(name))
                                                : std::nullopt);
        }
    }
    ~ApplicationStateGuard() {
        for (QTranslator* t : qApp->findChildren<QTranslator*>(Qt::FindDirectChildrenOnly)) {
            if (std::find(translators_.begin(), translators_.end(), t) != translators_.end())
                continue;
            QCoreApplication::removeTranslator(t);
            delete t;
        }
        // The style sheet goes first: it wraps the style, and setting it re-polishes.
        if (qApp->styleSheet() != styleSheet_) qApp->setStyleSheet(styleSheet_);
        if (style_.isNull() || QApplication::style() != style_.data())
            QApplication::setStyle(QStyleFactory::create(styleName_));
        // Only what changed: setting an unchanged palette or font would still mark it as set.
        if (QApplication::palette() != palette_) QApplication::setPalette(palette_);
        if (QApplication::font() != font_) QApplication::setFont(font_);
        if (QApplication::windowIcon().cacheKey() != icon_.cacheKey())
            QApplication::setWindowIcon(icon_);
        QCoreApplication::setOrganizationName(organization_);
        QCoreApplication::setOrganizationDomain(domain_);
        QCoreApplication::setApplicationName(application_);
        QCoreApplication::setApplicationVersion(version_);
        QGuiApplication::setDesktopFileName(desktopFile_);
        for (const auto& [name, value] : environment_) {
            if (value)
                qputenv(name, *value);
            else
                qunsetenv(name);
        }
    }
    ApplicationStateGuard(const ApplicationStateGuard&) = delete;
    ApplicationStateGuard& operator=(const ApplicationStateGuard&) = delete;

  private:
    static constexpr const char* kEnvironment[] = {
        "HOME",
        "XDG_CONFIG_HOME",
        "XDG_DATA_HOME",
        "XDG_CACHE_HOME",
        "XDG_STATE_HOME",
        "XDG_RUNTIME_DIR",
        "QT_QPA_PLATFORM",
        "FONTCONFIG_FILE",
        "FONTCONFIG_PATH",
        "DBUS_SESSION_BUS_ADDRESS",
    };

    QString styleSheet_;
    QPalette palette_;
    QFont font_;
    QPointer<QStyle> style_;
    QString styleName_;
    QIcon icon_;
    QString organization_;
    QString domain_;
    QString application_;
    QString version_;
    QString desktopFile_;
    std::vector<QPointer<QTranslator>> translators_;
    std::vector<std::pair<const char*, std::optional<QByteArray>>> environment_;
};

}  // namespace kavo::host::linux_client::testing
