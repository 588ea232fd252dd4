/*
 * Turns the font choice and the text size into application fonts, heading fonts and widget sizes.
 * The scale lives in the shared design metrics: SetTextSizePercent writes it there, and the other
 * methods read it when the appearance is applied. The heading family falls back to the application
 * font, so ApplyApplicationFont has to run before ApplyDisplayHeadingFamily, and the heading fonts
 * come after both.
 */
#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QLayout>
#include <QListWidget>
#include <QScreen>
#include <algorithm>
#include <cmath>

#include "host/linux_client/pages/performance/performance_page.h"
#include "host/linux_client/widgets/design_geometry.h"
#include "host/linux_client/widgets/design_metrics.h"
#include "host/linux_client/widgets/design_scaling.h"
#include "host/linux_client/window/appearance.h"
#include "host/linux_client/window/task_manager_window.h"
#include "host/linux_client/window/window_settings.h"

namespace kavo::host::linux_client {

// Returns the scaled font and records its unscaled point size in the metrics. A desktop font of 10
// points at scale 1.25 gives a base of 11 and a font of 13.75 points. A font sized in pixels is
// scaled in its own branch and leaves basePointSize alone: 13 pixels become 14 * 1.25 = 17.5,
// rounded to 18.
QFont ResolveApplicationFont(const std::string& choice, const QFont& systemFont,
                             DesignMetrics& metrics) {
    QFont font;
    if (choice == "System") {
        font = systemFont;
        // One step up from the desktop's size reads better in dense tables.
        if (font.pointSizeF() > 0)
            font.setPointSizeF(font.pointSizeF() + 1);
        else if (font.pixelSize() > 0)
            font.setPixelSize(int(std::lround((font.pixelSize() + 1) * metrics.uiScale)));
    } else {
        // Any choice other than "System" lands here, "Michroma" included, which affects headings
        // alone.
        font = QFont(QStringLiteral("Selawik"), 11, -1, false);
    }
    if (font.pointSizeF() > 0) {
        metrics.basePointSize = font.pointSizeF();
        font.setPointSizeF(font.pointSizeF() * metrics.uiScale);
    }
    return font;
}

void TaskManagerWindow::ApplyApplicationFont() {
    QApplication::setFont(ResolveApplicationFont(
        liveSettings_.applicationFont, QFontDatabase::systemFont(QFontDatabase::GeneralFont),
        CurrentDesignMetrics()));
}

void TaskManagerWindow::ApplyDisplayHeadingFamily() {
    const QString michroma = QStringLiteral("Michroma");
    if (liveSettings_.applicationFont == "Michroma" &&
        QFontDatabase::families().contains(michroma, Qt::CaseSensitive))
        DisplayHeadingFamily() = michroma;
    else
        DisplayHeadingFamily() = QApplication::font().family();
}

void TaskManagerWindow::ApplyDisplayHeadingFonts() {
    for (QWidget* widget : findChildren<QWidget*>()) {
        const double points = widget->property("kavoDisplayHeading").toDouble();
        // A widget without the property reads as 0 and is skipped; the negated test also rejects
        // NaN.
        if (!(points > 0)) continue;
        const QFont font = DisplayHeadingFont(points);
        widget->setFont(font);
        // Equal limits mark a fixed height, which would clip or pad the text after a font change.
        if (widget->minimumHeight() == widget->maximumHeight())
            widget->setFixedHeight(QFontMetrics(font).height());
    }
}

void TaskManagerWindow::ApplyDesignScale() {
    const double scale = CurrentDesignMetrics().uiScale;
    const QList<QWidget*> widgets = findChildren<QWidget*>();
    for (QWidget* widget : widgets) {
        ApplyDesignMetrics(widget);
        widget->updateGeometry();
    }
    // Layouts are recomputed after the whole widget list has its new metrics, and just when the
    // scale really changed.
    if (scale != lastAppliedDesignScale_) {
        for (QWidget* widget : widgets) {
            if (QLayout* layout = widget->layout()) {
                layout->invalidate();
                layout->activate();
            }
        }
        if (popout_) popout_->ApplyDesignScale();
    }
    UpdateNavigationRailSizes();
    if (typedPages_.performance) typedPages_.performance->SizeDeviceRows();
    lastAppliedDesignScale_ = scale;

    // The minimum grows with the scale but yields to the screen, down to 760 x 520. At scale 1.5
    // it is 1140 x 780; an available area of 1366 x 768 lowers that to 1140 x 768.
    int width = int(std::lround(760 * scale));
    int height = int(std::lround(520 * scale));
    if (const QScreen* display = screen()) {
        const QRect available = display->availableGeometry();
        width = std::max(std::min(width, available.width()), 760);
        height = std::max(std::min(height, available.height()), 520);
    }
    setMinimumSize(width, height);
}

void TaskManagerWindow::SetTextSizePercent(std::uint32_t percent) {
    const auto snapped = std::uint32_t(std::lround(TextScaleForPercent(percent) * 100));
    const double scale = snapped / 100.0;
    // The second test covers a stored percentage that already matches while the metrics still hold
    // another scale.
    if (snapped != liveSettings_.textSizePercent || CurrentDesignMetrics().uiScale != scale) {
        liveSettings_.textSizePercent = snapped;
        CurrentDesignMetrics().uiScale = scale;
        ApplyAppearance();
        RequestSettingsSave();
    }
    // Runs even without a change, so the selector shows the snapped value rather than the
    // requested one.
    SyncTextSizeSelector();
}

}  // namespace kavo::host::linux_client
