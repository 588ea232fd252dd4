/*
 * Drives the window's theme, palette, text-size and colour controls and checks what they leave
 * behind in pixels, enabled states and stored settings. AppearanceWalk runs the theme,
 * dark-desktop, high-contrast and text-size probes in turn and folds their results into
 * menusReadable_. The probes share the live settings, the view flags behind links_.textMap,
 * CurrentDesignMetrics() and the simulated desktop in links_.desktop, which they often write
 * directly before calling ApplyAppearance. Some state is put back by the probe and some by its
 * caller, so the order of save, probe and restore matters.
 */
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>
#include <QSlider>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>

#include "host/linux_client/diskspace/disk_space_page.h"
#include "host/linux_client/pages/disk_space/disk_space_page_object.h"
#include "host/linux_client/pages/page_index.h"
#include "host/linux_client/pages/settings/settings_page.h"
#include "host/linux_client/widgets/design_metrics.h"
#include "host/linux_client/widgets/display_color.h"
#include "host/linux_client/widgets/vfd_meter.h"
#include "host/linux_client/window/appearance.h"
#include "host/linux_client/window/self_test/self_test_run.h"
#include "host/linux_client/window/task_manager_window.h"

// The self-test's probes of theme, palette, text size and display colour: each drives the real
// controls, checks what the window shows and leaves the caller to put the state back.
namespace kavo::host::linux_client {
namespace {

const char* SelfTestThemeWord(core::ThemeMode theme) {
    switch (theme) {
        case core::ThemeMode::light:
            return "light";
        case core::ThemeMode::dark:
            return "dark";
        default:
            return "system";
    }
}

const char* SelfTestDisplayModeWord(int mode) {
    static const char* const kWords[] = {"color", "mono", "green", "amber",
                                         "blue",  "red",  "purple"};
    // A mode outside 0 to 6 falls back to "color", so the table is never indexed out of range.
    return mode >= 0 && mode <= 6 ? kWords[mode] : "color";
}

// Rounds halves away from zero by mirroring negatives before the floor: 2.5 gives 3 and -2.5 gives
// -3.
int SelfTestRoundAway(double value) {
    return int(value < 0 ? -std::floor(-value + 0.5) : std::floor(value + 0.5));
}

// Whether the highlighted or plain entry stands out from the menu's ground.
bool MenuItemReadable(QMenu& menu, QAction& action) {
    const QPixmap grabbed = menu.grab();
    const QImage image = grabbed.toImage().convertToFormat(QImage::Format_ARGB32);
    const double ratio = grabbed.devicePixelRatio();
    const QRect logical = menu.actionGeometry(&action);
    // Menu geometry is in logical pixels and the image in device pixels, so the edges are scaled.
    // QRect's right and bottom are inclusive, hence one is added before scaling and taken off
    // after: at ratio 2 a logical right of 9 becomes (9 + 1) * 2 - 1 = 19.
    const QRect rect(
        QPoint(SelfTestRoundAway(logical.left() * ratio), SelfTestRoundAway(logical.top() * ratio)),
        QPoint(SelfTestRoundAway((logical.right() + 1) * ratio) - 1,
               SelfTestRoundAway((logical.bottom() + 1) * ratio) - 1));
    // The ground is sampled six logical pixels in from the entry's right edge, at mid-height; the
    // entry's opaque pixels are then measured against it.
    const QPoint reference(rect.right() - SelfTestRoundAway(6 * ratio), rect.center().y());
    // An entry that reaches outside the grabbed image counts as unreadable, which also keeps the
    // pixel reads below in bounds.
    if (!image.rect().contains(rect) || !image.rect().contains(reference)) return false;
    const QColor ground = image.pixelColor(reference);
    if (ground.alpha() != 255) return false;
    const int groundLightness = ground.lightness();
    int largest = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (pixel.alpha() != 255) continue;
            largest = std::max(largest, std::abs(pixel.lightness() - groundLightness));
        }
    // Lightness runs from 0 to 255, and one opaque pixel 64 or more away from the ground is
    // enough. Text of lightness 230 on a ground of 24 differs by 206 and passes; on a ground of
    // 240 it differs by 10 and fails.
    return largest > 63;
}

QPalette SimulatedDarkDesktop(const QColor& base, bool unreadableInactive) {
    QPalette palette;
    SetPaletteColor(palette, QPalette::Window, QColor(0x18, 0x18, 0x18));
    SetPaletteColor(palette, QPalette::WindowText, QColor(0xE6, 0xE6, 0xE6));
    SetPaletteColor(palette, QPalette::Text, QColor(0xE6, 0xE6, 0xE6));
    SetPaletteColor(palette, QPalette::PlaceholderText, QColor(0xA0, 0xA0, 0xA0));
    SetPaletteColor(palette, QPalette::Base, base);
    // This gives inactive window text the same colour as the window, so text drawn from the
    // palette as it stands would vanish in an inactive window.
    if (unreadableInactive)
        palette.setColor(QPalette::Inactive, QPalette::WindowText, QColor(0x18, 0x18, 0x18));
    return palette;
}

bool SelfTestPaletteIsDark() {
    // Splits the lightness range in half: a window colour of 0x18 in each channel has lightness 24
    // and counts as dark, one of 0xEF has 239 and counts as light.
    return QApplication::palette().color(QPalette::Window).lightness() <= 127;
}

}  // namespace

// Finds the menu by its translated title, so the source string and context used here must stay in
// step with those of the menu bar. Returns null without a menu bar or a match, which the callers
// report as a failure.
QMenu* SelfTestRun::ViewMenu() const {
    QMenuBar* bar = window_.menuBar();
    if (!bar) return nullptr;
    const QString view = QMainWindow::tr("&View");
    for (QAction* action : bar->actions())
        if (action->text() == view && action->menu()) return action->menu();
    return nullptr;
}

// Grabs the menu twice, first with the entry plain and then with it active, and needs enough
// contrast both times, since the two states are painted with different colours.
bool SelfTestRun::ViewMenuReadable() {
    QMenu* menu = ViewMenu();
    if (!menu) return false;
    // The entry to measure is picked before popup() opens the menu, so the signal is sent by hand
    // to let handlers that update the menu on opening run first.
    emit menu->aboutToShow();
    QAction* first = nullptr;
    for (QAction* action : menu->actions())
        if (!action->isSeparator() && action->isVisible()) {
            first = action;
            break;
        }
    if (!first) return false;
    // popup() returns at once, unlike exec(), so the probe can go on to grab the open menu.
    menu->popup(window_.mapToGlobal(QPoint(0, 0)));
    const bool plain = MenuItemReadable(*menu, *first);
    menu->setActiveAction(first);
    const bool active = MenuItemReadable(*menu, *first);
    menu->hide();
    return plain && active;
}

// Carries on after a failure so that each unreadable combination gets its own note. The last pair,
// light theme with display mode 2, stays applied on return; AppearanceWalk puts the earlier state
// back.
bool SelfTestRun::CheckMenusReadableUnderThemes() {
    TaskManagerWindow& w = window_;
    const std::pair<core::ThemeMode, int> pairs[] = {{core::ThemeMode::system, 0},
                                                     {core::ThemeMode::light, 0},
                                                     {core::ThemeMode::dark, 0},
                                                     {core::ThemeMode::light, 2}};
    bool passed = true;
    for (const auto& [theme, mode] : pairs) {
        w.LiveSettings().theme = theme;
        // The display mode is held both in the view flags and in the design metrics, so the two
        // are set together before the appearance is applied.
        links_.textMap->displayMode = mode;
        CurrentDesignMetrics().displayMode = mode;
        w.ApplyAppearance();
        if (ViewMenuReadable()) continue;
        std::fprintf(stderr,
                     "self-test note: the View menu is unreadable with theme %s in display mode "
                     "%s\n",
                     SelfTestThemeWord(theme), SelfTestDisplayModeWord(mode));
        passed = false;
    }
    return passed;
}

// Tries the system theme on two simulated dark desktops: one with a light base colour, one with a
// dark base and invisible inactive text. The desktop's palette and preference are restored here,
// but the theme and display mode are left for the caller to restore.
bool SelfTestRun::CheckMenusReadableOnDarkDesktop() {
    TaskManagerWindow& w = window_;
    const QPalette savedPalette = links_.desktop->palette;
    const std::optional<bool> savedDark = links_.desktop->prefersDark;
    w.LiveSettings().theme = core::ThemeMode::system;
    links_.textMap->displayMode = 0;
    CurrentDesignMetrics().displayMode = 0;
    links_.desktop->prefersDark = true;
    bool passed = true;
    for (const bool unreadable : {false, true}) {
        links_.desktop->palette = SimulatedDarkDesktop(
            unreadable ? QColor(0x18, 0x18, 0x18) : QColor(0xF0, 0xF0, 0xF0), unreadable);
        w.ApplyAppearance();
        // The probe is the left operand so that it runs for the second palette even when the first
        // has failed.
        passed = ViewMenuReadable() && passed;
    }
    links_.desktop->palette = savedPalette;
    links_.desktop->prefersDark = savedDark;
    return passed;
}

// Under high contrast the display colour, saturation and bloom controls must be disabled and the
// note shown; without it the reverse must hold. Theme and VFD text stay enabled in both cases.
bool SelfTestRun::CheckColorsPanelUnderHighContrast(bool highContrast) {
    TaskManagerWindow& w = window_;
    links_.buildColorsPanel();
    w.SyncColorsPanel();
    const ColorsPanelWidgets& p = *links_.colorsPanel;
    bool holds = p.panel && p.displayColor && p.saturationRow && p.bloomRow && p.bloom &&
                 p.highContrastNote && p.theme && p.vfdText;
    if (holds) {
        for (const QWidget* control : {static_cast<QWidget*>(p.displayColor), p.saturationRow,
                                       p.bloomRow, static_cast<QWidget*>(p.bloom)})
            holds = holds && control->isEnabled() != highContrast;
        // isVisibleTo() tells whether the note would show if the panel did, so the check also
        // works while the panel itself is closed.
        holds = holds && p.highContrastNote->isVisibleTo(p.panel) == highContrast &&
                p.theme->isEnabled() && p.vfdText->isEnabled() &&
                p.displayColor->currentIndex() == links_.textMap->displayMode;
    }
    if (!holds)
        std::fprintf(stderr, "self-test note: the Colors panel did not %s high contrast\n",
                     highContrast ? "stand aside for" : "come back from");
    return holds;
}

// Requires the entries of the Display Color submenu, separators aside, to be disabled under high
// contrast and enabled without it. The View menu's aboutToShow is sent first so that the states
// read are those the user would see on opening it.
bool SelfTestRun::CheckDisplayColorMenuUnderHighContrast(bool highContrast) {
    QMenu* view = ViewMenu();
    if (!view) return false;
    emit view->aboutToShow();
    const QString text = QMainWindow::tr("Displa&y Color");
    for (QAction* action : view->actions()) {
        if (action->text() != text) continue;
        bool holds = action->menu() != nullptr;
        if (holds)
            for (const QAction* entry : action->menu()->actions())
                if (!entry->isSeparator() && entry->isEnabled() == highContrast) holds = false;
        if (!holds)
            std::fprintf(stderr, "self-test note: View > Display Color did not %s high contrast\n",
                         highContrast ? "grey out under" : "come back from");
        return holds;
    }
    // Reached when no View entry carries the expected text, which is reported with the same note
    // as a wrong state.
    std::fprintf(stderr, "self-test note: View > Display Color did not %s high contrast\n",
                 highContrast ? "grey out under" : "come back from");
    return false;
}

// Simulates three high-contrast desktops and checks that palette, darkness, highlight and accent
// follow each, then restores the desktop and checks that the controls follow it back. The theme
// and display mode it sets are left for AppearanceWalk to restore.
bool SelfTestRun::CheckHighContrastFollowsDesktop() {
    TaskManagerWindow& w = window_;
    const QPalette savedPalette = links_.desktop->palette;
    const std::optional<bool> savedDark = links_.desktop->prefersDark;
    const bool savedHigh = links_.desktop->highContrast;
    links_.textMap->displayMode = 2;
    CurrentDesignMetrics().displayMode = 2;
    links_.desktop->highContrast = true;
    // With the theme setting fixed at light, the cases that expect a dark window pass only if the
    // desktop's high contrast takes precedence over the setting.
    w.LiveSettings().theme = core::ThemeMode::light;

    QPalette fusion(QColor(0xEF, 0xEF, 0xEF));
    SetPaletteColor(fusion, QPalette::Highlight, QColor(0x30, 0x8C, 0xC6));
    QPalette themed;
    BuildHighContrastPalette(themed, Qt::black, QColor(0xFF, 0xFF, 0x00), QColor(0x00, 0xFF, 0xFF),
                             Qt::black, QColor(0x00, 0xFF, 0x00));
    struct Case {
        const char* name;
        QPalette palette;
        // Empty for the themed desktop, which has to come out dark without a stated preference.
        std::optional<bool> prefersDark;
        bool expectDark;
        // Compared for equality with the outcome, so false demands that the highlight was
        // replaced, not merely that it may be.
        bool keepsHighlight;
    };
    const Case cases[] = {{"fusion-dark", fusion, true, true, false},
                          {"fusion-light", fusion, false, false, false},
                          {"themed", themed, std::nullopt, true, true}};
    bool passed = true;
    for (const Case& c : cases) {
        links_.desktop->palette = c.palette;
        links_.desktop->prefersDark = c.prefersDark;
        w.ApplyAppearance();
        const QPalette applied = QApplication::palette();
        const bool sameHighlight =
            applied.color(QPalette::Highlight) == c.palette.color(QPalette::Highlight);
        // The accent comparison uses a fixed blue while display mode 2 is set: under high contrast
        // the answer must be the palette's accent, not a tinted version of the blue.
        const bool holds = CurrentHighContrastPalette().active && MeetsHighContrastRatio(applied) &&
                           SelfTestPaletteIsDark() == c.expectDark &&
                           sameHighlight == c.keepsHighlight &&
                           AdjustColorForDisplay(QColor(0x31, 0xD1, 0xFF)) ==
                               CurrentHighContrastPalette().accent &&
                           ViewMenuReadable();
        if (!holds) {
            std::fprintf(stderr, "self-test note: high contrast did not follow the %s desktop\n",
                         c.name);
            passed = false;
        }
    }
    // The last case is still applied here, so the panel and the menu are examined while high
    // contrast is in force.
    passed = CheckColorsPanelUnderHighContrast(true) && passed;
    passed = CheckDisplayColorMenuUnderHighContrast(true) && passed;

    links_.desktop->palette = savedPalette;
    links_.desktop->prefersDark = savedDark;
    links_.desktop->highContrast = savedHigh;
    w.ApplyAppearance();
    // The saved flag is the expected value rather than false, so the check also holds on a desktop
    // that was in high contrast from the start.
    passed = passed && CurrentHighContrastPalette().active == savedHigh;
    passed = CheckColorsPanelUnderHighContrast(savedHigh) && passed;
    passed = CheckDisplayColorMenuUnderHighContrast(savedHigh) && passed;
    return passed;
}

// Moves the text size through the Settings selector, the menu action and the setter, and checks
// that one change shows in the others. A missing control fails before anything is changed.
bool SelfTestRun::CheckTextSizeControls() {
    TaskManagerWindow& w = window_;
    QComboBox* selector =
        links_.pages->settings ? links_.pages->settings->TextSizeSelector() : nullptr;
    QAction* bigger = links_.menus->textBiggerAction;
    QAction* smaller = links_.menus->textSmallerAction;
    QLabel* title = links_.commandBar->title;
    QLineEdit* filter = links_.commandBar->filterBox;
    const auto fail = [] {
        std::fputs("self-test note: the text-size controls did not scale and restore the window\n",
                   stderr);
        return false;
    };
    if (!selector || !bigger || !smaller || !title || !filter) return fail();
    const std::uint32_t savedPercent = w.LiveSettings().textSizePercent;
    const QSize savedSize = w.size();

    w.SetTextSizePercent(100);
    const double points = title->font().pointSizeF();
    selector->setCurrentIndex(selector->count() - 1);
    // The selector's last entry must mean 200 percent, with no bigger step left. Lengths double
    // with it: the filter box goes from 285 to 570 and the title font to twice its size at 100
    // percent.
    bool holds = w.LiveSettings().textSizePercent == 200 && CurrentDesignMetrics().uiScale == 2.0 &&
                 !bigger->isEnabled() && filter->maximumWidth() == 570 &&
                 title->font().pointSizeF() == 2 * points;
    smaller->trigger();
    holds = holds && w.LiveSettings().textSizePercent == 175 &&
            selector->currentText() == QStringLiteral("175%") && bigger->isEnabled();
    // Coming back to 100 percent must give the exact starting sizes, which shows that scaling
    // starts from the base values and does not build up over repeated changes.
    w.SetTextSizePercent(100);
    holds = holds && title->font().pointSizeF() == points && filter->maximumWidth() == 285;

    w.SetTextSizePercent(savedPercent);
    // The window size goes back after the percentage, so a resize caused by the text size change
    // is undone as well.
    w.resize(savedSize);
    return holds ? true : fail();
}

// Drives the display colour, VFD text and saturation controls and compares the metrics and stored
// strings after each. The caller must have checked these three controls for null, since they are
// used here directly.
bool SelfTestRun::CheckColorsPanelControls() {
    TaskManagerWindow& w = window_;
    const ColorsPanelWidgets& p = *links_.colorsPanel;
    const bool high = CurrentHighContrastPalette().active;
    const auto vfdColour = [high](const QColor& expected) {
        const QColor shown = high ? CurrentHighContrastPalette().foreground
                                  : VfdTextColorFor(CurrentDesignMetrics().vfdTextChoice,
                                                    CurrentDesignMetrics().displayMode);
        return shown == (high ? CurrentHighContrastPalette().foreground : expected);
    };
    const auto stored = [&w](const char* key) {
        const auto found = w.LiveSettings().extraStrings.find(key);
        return found == w.LiveSettings().extraStrings.end() ? std::string() : found->second;
    };
    // The steps run in a lambda called on the spot, so a failed step can leave early while the
    // resetting lines below still run.
    bool passed = [&] {
        p.displayColor->setCurrentIndex(2);
        if (CurrentDesignMetrics().displayMode != 2 || stored("displayMode") != "green" ||
            !p.saturation->isEnabled())
            return false;
        p.vfdText->setCurrentIndex(0);
        if (CurrentDesignMetrics().vfdTextChoice != 0 || !vfdColour(QColor(0x00, 0xFF, 0x00)))
            return false;
        p.vfdText->setCurrentIndex(1);
        if (CurrentDesignMetrics().vfdTextChoice != 1 || stored("vfdTextColor") != "amber" ||
            !vfdColour(QColor(0xFF, 0xA6, 0x00)))
            return false;
        p.saturation->setValue(3);
        const double strength = CurrentDesignMetrics().colorStrength;
        // The slider works in positions and the metrics in strengths from 0 to 2, so position 3
        // must convert back to 3 after being stored as a strength.
        return strength >= 0.0 && strength <= 2.0 && PositionForColorStrength(strength) == 3 &&
               p.saturation->isEnabled();
    }();
    p.vfdText->setCurrentIndex(1);
    p.saturation->setValue(3);
    p.displayColor->setCurrentIndex(1);
    return passed;
}

// Opens the Colors panel from its rail button, closes it and drives its controls. The settings,
// view flags and metrics are copied beforehand and written back on each path, including when the
// button or a control is absent.
bool SelfTestRun::CheckColorsPanelDrivesDisplay() {
    TaskManagerWindow& w = window_;
    const char* const keys[] = {"displayMode", "displaySaturation", "vfdTextColor"};
    // An empty optional records that the key was not stored, so restoring can erase it again
    // instead of leaving an entry the user never had.
    std::optional<std::string> saved[3];
    for (int i = 0; i < 3; ++i) {
        const auto found = w.LiveSettings().extraStrings.find(keys[i]);
        if (found != w.LiveSettings().extraStrings.end()) saved[i] = found->second;
    }
    const StoredViewFlags state = *links_.textMap;
    const DesignMetrics metrics = CurrentDesignMetrics();

    bool passed = false;
    if (links_.rail->colorsButton) {
        links_.rail->colorsButton->click();
        const ColorsPanelWidgets& p = *links_.colorsPanel;
        if (p.panel && p.panel->isVisible() && p.displayColor && p.vfdText && p.saturation) {
            p.panel->hide();
            // Hiding the panel must also release the rail button; the controls are tried only when
            // it did.
            passed = !links_.rail->colorsButton->isChecked() && CheckColorsPanelControls();
        } else if (p.panel) {
            p.panel->hide();
        }
    }

    *links_.textMap = state;
    CurrentDesignMetrics() = metrics;
    for (int i = 0; i < 3; ++i) {
        if (saved[i])
            w.LiveSettings().extraStrings[keys[i]] = *saved[i];
        else
            w.LiveSettings().extraStrings.erase(keys[i]);
    }
    // The save is requested once the entries are back, so what gets written is the user's choices
    // and not the probe's.
    w.RequestSettingsSave();
    w.ApplyAppearance();
    return passed;
}

bool SelfTestRun::CheckViewMenuEndsWithDisplayColor() {
    QMenu* view = ViewMenu();
    if (!view) return false;
    const QList<QAction*> actions = view->actions();
    // Guards the index size() - 2 below, which would be negative for a menu with fewer than two
    // entries.
    if (actions.size() < 2) return false;
    const QAction* color = actions[actions.size() - 2];
    const QAction* popout = actions.back();
    return color->menu() && color->text() == QMainWindow::tr("Displa&y Color") && popout->menu() &&
           popout->text() == QMainWindow::tr("&Popout");
}

bool SelfTestRun::CheckScanProgressFollowsBloom() {
    QWidget* page = links_.pages->diskSpace ? links_.pages->diskSpace->EnsureWidget() : nullptr;
    auto* meter =
        page ? page->findChild<VfdMeterWidget*>(QStringLiteral("DiskSpaceScanProgress")) : nullptr;
    if (!meter) return false;
    // The meter is given a level by hand first, so the strength read afterwards shows whether
    // ApplyDisplaySaturation reached this meter.
    meter->SetBloomLevel(8);
    window_.ApplyDisplaySaturation();
    return meter->BloomStrength() <= 0.125;
}

void SelfTestRun::AppearanceWalk() {
    TaskManagerWindow& w = window_;
    const StoredViewFlags state = *links_.textMap;
    const DesignMetrics metrics = CurrentDesignMetrics();
    const core::ThemeMode theme = w.LiveSettings().theme;

    // Each result goes into its own variable, so the four probes run even when an early one fails,
    // and their notes are all printed.
    const bool themes = CheckMenusReadableUnderThemes();
    const bool dark = CheckMenusReadableOnDarkDesktop();
    const bool contrast = CheckHighContrastFollowsDesktop();
    const bool textSize = CheckTextSizeControls();

    *links_.textMap = state;
    CurrentDesignMetrics() = metrics;
    w.LiveSettings().theme = theme;
    // Applied after flags, metrics and theme are back, so the window is drawn from the restored
    // state and not from the last probe's.
    w.ApplyAppearance();
    menusReadable_ = themes && dark && contrast && textSize;
}

}  // namespace kavo::host::linux_client
