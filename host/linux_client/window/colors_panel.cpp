/*
 * Builds the pop-up on first use, copies the stored settings into its controls when it opens, and
 * turns a change in a control into a stored value, a redraw and a save request. The setters end by
 * calling SyncColorsPanel, which raises colorsPanelSyncing_ so that its own writes to the controls
 * do not come back as user changes. textMapState_ holds the display mode, strength and text colour
 * in use, while liveSettings_ holds the theme, the bloom level and the saved text of the others.
 * The free functions convert between slider positions and strengths and place the panel.
 */
#include "host/linux_client/window/colors_panel.h"

#include <QApplication>
#include <QComboBox>
#include <QFontDatabase>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "host/linux_client/widgets/design_geometry.h"
#include "host/linux_client/widgets/design_metrics.h"
#include "host/linux_client/widgets/display_color.h"
#include "host/linux_client/widgets/fitting_combo_box.h"
#include "host/linux_client/widgets/marginless_box.h"
#include "host/linux_client/widgets/store_if_changed.h"
#include "host/linux_client/window/task_manager_window.h"

// The Colours pop-up of the sidebar: theme, display colour, VFD text colour, colour strength
// and bloom, each applied and saved as soon as it changes.
namespace kavo::host::linux_client {
namespace {

// Indexed by display mode, 0 to 6. The entries of the display combo box follow the same order,
// because its index is used as the mode.
constexpr const char* kColorsDisplayWords[] = {"color", "mono", "green", "amber",
                                               "blue",  "red",  "purple"};
constexpr int kColorsComboWidth = 132;
constexpr int kColorsPanelMinimumWidth = 268;
// Takes the place of a missing screen edge: far beyond a real desktop, yet small enough that
// adding panel sizes to it cannot overflow an int.
constexpr int kColorsUnbounded = 1 << 24;

// Modes 2 to 6 are the single-colour ones, green to purple; 0 is full colour and 1 is mono.
bool ColorsIsPhosphor(int mode) { return mode >= 2 && mode <= 6; }

// The bounds of `value` rounded half up, as the slider positions are.
int ColorsRoundHalfUp(double value) { return int(std::floor(value + 0.5)); }

// A label, a stretch and the control, so every control lines up at the right edge. A control
// that takes the focus is the label's buddy, which names it to a screen reader.
QWidget* ColorsRow(QWidget* panel, const QString& caption, QWidget* control) {
    // The row becomes the parent of the label and the control, so a control passed in without a
    // parent is owned from here on.
    auto* row = new QWidget(panel);
    auto* layout = MarginlessBox<QHBoxLayout>(row, 8);
    auto* label = new QLabel(caption, row);
    if (control->focusPolicy() != Qt::NoFocus) label->setBuddy(control);
    layout->addWidget(label);
    layout->addStretch();
    control->setParent(row);
    layout->addWidget(control);
    return row;
}

// The combo box has no parent yet; ColorsRow gives it one.
QComboBox* ColorsCombo(const QStringList& names) {
    auto* combo = new FittingComboBox;
    combo->addItems(names);
    // At least the design width, and wide enough for its longest entry at any text size.
    SetDesignGeometry(combo, 0, kColorsComboWidth);
    return combo;
}

// Both sliders end at position 11 but start differently, saturation at 0 and bloom at 1. With a
// page step of 1, the Page keys also move one position at a time.
QSlider* ColorsSlider(int minimum, const QString& accessibleName) {
    auto* slider = new QSlider(Qt::Horizontal);
    slider->setRange(minimum, kColorStrengthPositions);
    slider->setSingleStep(1);
    slider->setPageStep(1);
    slider->setAccessibleName(accessibleName);
    return slider;
}

QString ColorsStrengthTip(int position) {
    return QMainWindow::tr("Colour strength: %1 of 11").arg(position);
}

QString ColorsOutOfEleven(int value) {
    return QMainWindow::tr("%1 / %2").arg(value).arg(kColorStrengthPositions);
}

}  // namespace

// Position 7 is the neutral strength 1.0. Above it, 8 gives 1.25 and 11 gives 1 + 4 * 0.25 = 2.0;
// positions outside the range take the nearest end.
double ColorStrengthForPosition(int position) {
    if (position < 0) return 0.0;
    if (position > kColorStrengthPositions) return 2.0;
    if (position >= 8) return 1.0 + (position - 7) * 0.25;
    return position / 7.0;
}

// The inverse of ColorStrengthForPosition, rounded to the nearest position for strengths that fall
// between two. 1.25 gives 0.25 * 4 + 7 = 8, and 0.5 gives 3.5, which rounds up to 4.
int PositionForColorStrength(double strength) {
    if (strength < 0) return 0;
    if (strength > 2) return kColorStrengthPositions;
    if (strength <= 1) return ColorsRoundHalfUp(strength * 7);
    return ColorsRoundHalfUp((strength - 1) * 4 + 7);
}

// QRect's right() and bottom() name the last pixel inside, hence the - 1 and + 1. With the
// anchor's left at 1800, a width of 268 and a screen ending at 1919, the overflow is 1800 + 268 -
// 1 - 1919 = 148, so x becomes 1652 and the panel's last column is 1919.
QPoint ColorsPanelPosition(const QRect& anchor, const QSize& size, const QRect& screen) {
    int y = anchor.top() - size.height();
    if (y < screen.top()) y = anchor.bottom() + 1;
    int x = anchor.left();
    const int overflow = x + size.width() - 1 - screen.right();
    if (overflow > 0) x -= overflow;
    return {x, y};
}

// Runs once; later calls return at the first line and keep the widgets and their connections.
void TaskManagerWindow::BuildColorsPanel() {
    if (colorsPanel_.panel) return;
    ColorsPanelWidgets& w = colorsPanel_;
    w.panel = new QWidget(this, Qt::Popup);
    w.panel->setObjectName(QStringLiteral("Panel"));
    // The panel itself takes the focus when it opens: it reads as its title.
    w.panel->setAccessibleName(tr("Colors"));
    w.panel->installEventFilter(this);
    SetDesignGeometry(w.panel, 0, kColorsPanelMinimumWidth);
    // Takes from the application font only the attributes that the desktop's general font does not
    // set itself.
    w.panel->setFont(
        QFontDatabase::systemFont(QFontDatabase::GeneralFont).resolve(QApplication::font()));
    w.panel->setProperty("kavoBodyRelativePoints", 0.0);

    auto* layout = new QVBoxLayout(w.panel);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(12);

    auto* title = new QLabel(tr("Colors"), w.panel);
    QFont titleFont = title->font();
    titleFont.setWeight(QFont::Weight(600));
    title->setFont(titleFont);
    title->setProperty("kavoBodyRelativePoints", 0.5);
    layout->addWidget(title);

    // The entry order is the numeric order of core::ThemeMode, since the index is cast to it.
    w.theme = ColorsCombo({tr("Use system setting"), tr("Light"), tr("Dark")});
    layout->addWidget(ColorsRow(w.panel, tr("App theme"), w.theme));
    w.displayColor = ColorsCombo({QCoreApplication::translate("SummaryDisplayMode", "Color"),
                                  QCoreApplication::translate("SummaryDisplayMode", "Mono"),
                                  QCoreApplication::translate("SummaryDisplayMode", "Green"),
                                  QCoreApplication::translate("SummaryDisplayMode", "Amber"),
                                  QCoreApplication::translate("SummaryDisplayMode", "Blue"),
                                  QCoreApplication::translate("SummaryDisplayMode", "Red"),
                                  QCoreApplication::translate("SummaryDisplayMode", "Purple")});
    w.displayRow = ColorsRow(w.panel, tr("Display"), w.displayColor);
    layout->addWidget(w.displayRow);
    // The index is the stored choice: 1 amber, 2 green, 3 blue. This differs from the display
    // colours above, where green comes before amber.
    w.vfdText = ColorsCombo({QCoreApplication::translate("SummaryDisplayMode", "Automatic"),
                             QCoreApplication::translate("SummaryDisplayMode", "Amber"),
                             QCoreApplication::translate("SummaryDisplayMode", "Green"),
                             QCoreApplication::translate("SummaryDisplayMode", "Blue")});
    layout->addWidget(ColorsRow(w.panel, tr("VFD Text"), w.vfdText));

    w.saturationValue = new QLabel;
    w.saturationValue->setObjectName(QStringLiteral("SecondaryText"));
    w.saturationRow = ColorsRow(w.panel, tr("Saturation"), w.saturationValue);
    layout->addWidget(w.saturationRow);
    // Named as its row reads, not as the setting is called elsewhere.
    w.saturation = ColorsSlider(0, tr("Saturation"));
    // Set here because valueChanged fires only on a change: a first sync to position 0 would
    // otherwise leave the slider without its tip.
    w.saturation->setToolTip(ColorsStrengthTip(w.saturation->value()));
    layout->addWidget(w.saturation);

    w.bloomValue = new QLabel;
    w.bloomValue->setObjectName(QStringLiteral("SecondaryText"));
    w.bloomRow = ColorsRow(w.panel, tr("Visual Bloom"), w.bloomValue);
    layout->addWidget(w.bloomRow);
    w.bloom = ColorsSlider(1, tr("Visual Bloom"));
    w.bloom->setToolTip(tr("Scale the phosphor glow on meters and graph lines"));
    layout->addWidget(w.bloom);

    w.highContrastNote = new QLabel(tr("High contrast is on"), w.panel);
    w.highContrastNote->setObjectName(QStringLiteral("SecondaryText"));
    w.highContrastNote->hide();
    layout->addWidget(w.highContrastNote);

    auto* divider = new QFrame(w.panel);
    divider->setFrameShape(QFrame::HLine);
    divider->setObjectName(QStringLiteral("Divider"));
    layout->addWidget(divider);

    for (QWidget* control :
         std::initializer_list<QWidget*>{w.theme, w.displayColor, w.vfdText, w.saturation, w.bloom})
        GuardAgainstStrayWheel(control);

    // Connected only after the controls are filled. Adding the first entry to a combo box and
    // raising a slider's minimum both emit a change, which would otherwise be stored as the user's
    // choice.
    connect(w.theme, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (colorsPanelSyncing_) return;
        // A combo box reports -1 when nothing is selected; the clamp turns that into 0.
        liveSettings_.theme = core::ThemeMode(std::clamp(index, 0, 2));
        ApplyAppearance();
        RequestSettingsSave();
    });
    connect(w.displayColor, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (!colorsPanelSyncing_) SetDisplayColor(std::clamp(index, 0, 6));
    });
    connect(w.vfdText, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (!colorsPanelSyncing_) SetVfdTextColor(index >= 1 && index <= 3 ? index : 0);
    });
    connect(w.saturation, &QSlider::valueChanged, this, [this](int position) {
        // Updated outside the syncing check, so the tip also follows a position set by
        // SyncColorsPanel.
        colorsPanel_.saturation->setToolTip(ColorsStrengthTip(position));
        if (!colorsPanelSyncing_) SetDisplaySaturation(ColorStrengthForPosition(position));
    });
    connect(w.bloom, &QSlider::valueChanged, this, [this](int value) {
        if (!colorsPanelSyncing_) SetVisualBloomLevel(value);
    });
}

void TaskManagerWindow::ToggleColorsPanel() {
    BuildColorsPanel();
    QWidget* panel = colorsPanel_.panel;
    if (panel->isVisible()) {
        panel->hide();
        return;
    }
    // Must come before the size is taken: the high contrast note is shown or hidden here, which
    // changes the height the position is worked out from.
    SyncColorsPanel();
    panel->adjustSize();
    if (rail_.colorsButton) {
        const QRect anchor(rail_.colorsButton->mapToGlobal(QPoint(0, 0)),
                           rail_.colorsButton->size());
        // With the fallback bounds below, the space above the button counts as off screen, so the
        // panel opens under it, and a panel wider than the button is shifted left to end at its
        // right edge.
        QRect screen;
        if (QScreen* shown = rail_.colorsButton->screen()) {
            screen = shown->availableGeometry();
        } else {
            // Without a screen the button's own top and right edge bound the panel.
            screen = QRect(QPoint(-kColorsUnbounded, anchor.top()),
                           QPoint(anchor.right(), kColorsUnbounded));
        }
        panel->move(ColorsPanelPosition(anchor, panel->sizeHint(), screen));
    }
    panel->show();
    panel->setFocus();
}

// Does nothing before the panel exists, so the setters may be called without it ever having been
// opened. The flag has to stay raised until the last control is written, because each write can
// emit a change signal.
void TaskManagerWindow::SyncColorsPanel() {
    ColorsPanelWidgets& w = colorsPanel_;
    if (!w.panel) return;
    colorsPanelSyncing_ = true;
    const bool highContrast = CurrentHighContrastPalette().active;
    const int mode = textMapState_.displayMode;
    w.theme->setCurrentIndex(std::clamp(int(liveSettings_.theme), 0, 2));
    w.displayColor->setCurrentIndex(std::clamp(mode, 0, 6));
    w.vfdText->setCurrentIndex(std::clamp(textMapState_.vfdTextColor, 0, 3));
    // The bloom slider is listed by itself because it sits in the panel's layout, not inside
    // bloomRow. The theme and VFD text boxes stay usable in high contrast.
    for (QWidget* control :
         {w.displayRow, w.saturationRow, w.bloomRow, static_cast<QWidget*>(w.bloom)})
        control->setEnabled(!highContrast);
    w.highContrastNote->setVisible(highContrast);
    const bool mono = mode == 1;
    w.saturation->setEnabled(!mono && !highContrast);
    // Mono has no colour to strengthen: the slider rests at 0 while the stored strength stays.
    const int position = mono ? 0 : PositionForColorStrength(textMapState_.colorStrength);
    w.saturation->setValue(position);
    w.saturationValue->setText(ColorsOutOfEleven(position));
    // Only the displayed number is brought into 1..11; the stored level is left as it is.
    const int bloom = int(std::clamp<std::uint32_t>(liveSettings_.visualBloomLevel, 1, 11));
    w.bloom->setValue(bloom);
    w.bloomValue->setText(ColorsOutOfEleven(bloom));
    colorsPanelSyncing_ = false;
}

// When StoreIfChanged returns false, the call ends before anything is saved or redrawn.
void TaskManagerWindow::SetDisplayColor(int mode) {
    if (!StoreIfChanged(textMapState_.displayMode, mode)) return;
    // A mode outside 1..6 is saved as the word for full colour, which also keeps the array index
    // in range.
    liveSettings_.extraStrings["displayMode"] =
        kColorsDisplayWords[mode >= 1 && mode <= 6 ? mode : 0];
    ApplyDisplayColorSettings();
}

void TaskManagerWindow::SetDisplaySaturation(double strength) {
    // Clamped before the comparison, so asking for 3.0 while the strength is already 2.0 counts as
    // no change.
    const double clamped = std::clamp(strength, 0.0, 2.0);
    if (!StoreIfChanged(textMapState_.colorStrength, clamped)) return;
    // Always written with a decimal point, whatever the locale. Six decimals are enough to find
    // the position again: 4/7 is saved as 0.571429, and times 7 that rounds back to 4.
    liveSettings_.extraStrings["displaySaturation"] =
        QString::number(clamped, 'f', 6).toStdString();
    ApplyDisplayColorSettings();
}

// The common end of SetDisplayColor and SetDisplaySaturation; textMapState_ must already hold the
// new values.
void TaskManagerWindow::ApplyDisplayColorSettings() {
    DesignMetrics& metrics = CurrentDesignMetrics();
    // Read before it is overwritten, because the choice below depends on the old mode as well as
    // the new one.
    const int previous = metrics.displayMode;
    metrics.displayMode = textMapState_.displayMode;
    metrics.colorStrength = textMapState_.colorStrength;
    metrics.vfdTextChoice = textMapState_.vfdTextColor;
    RequestSettingsSave();
    // Going from green to full colour still needs the full pass, to take the tint away again,
    // while going from full colour to mono only needs the re-tint. In high contrast the re-tint is
    // used for every mode.
    if (CurrentHighContrastPalette().active ||
        (!ColorsIsPhosphor(previous) && !ColorsIsPhosphor(metrics.displayMode))) {
        ApplyDisplayColor();
    } else {
        // A phosphor colour needs the dark palette and a tinted style sheet, not just a re-tint.
        ApplyAppearance();
    }
    // Brings the value labels up to date and, after a switch to or from mono, the saturation
    // slider's position and enabled state.
    SyncColorsPanel();
}

void TaskManagerWindow::SetVfdTextColor(int mode) {
    if (!StoreIfChanged(textMapState_.vfdTextColor, mode)) return;
    liveSettings_.extraStrings["vfdTextColor"] = mode == 1   ? "amber"
                                                 : mode == 2 ? "green"
                                                 : mode == 3 ? "blue"
                                                             : "automatic";
    // The text colour skips ApplyDisplayColorSettings: no palette or style sheet is rebuilt, the
    // new choice is stored in the metrics and the window's child widgets are repainted.
    CurrentDesignMetrics().vfdTextChoice = mode;
    RequestSettingsSave();
    for (QWidget* widget : findChildren<QWidget*>()) widget->update();
    SyncColorsPanel();
}

void TaskManagerWindow::SetVisualBloomLevel(int value) {
    // The stored level is unsigned, so zero and negative values are caught before the cast. 0
    // becomes 1, and 12 or more becomes 11.
    liveSettings_.visualBloomLevel = value <= 0 ? 1 : value < 12 ? std::uint32_t(value) : 11;
    ApplyDisplaySaturation();
    SyncColorsPanel();
    RequestSettingsSave();
}

}  // namespace kavo::host::linux_client
