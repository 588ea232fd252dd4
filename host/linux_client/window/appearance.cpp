/*
 * Turns the theme setting, the desktop's palette and contrast state and the display mode into one
 * application palette and style sheet, then refreshes the window from them. ApplyAppearance drives
 * it: it installs a high contrast, tinted, fixed or kept desktop palette, then builds the sheet.
 * The order counts, because the sheet builder takes no palette but reads back the application's
 * palette and the shared high contrast record. The rule tables become text whose numbered markers
 * are filled in per table, and desktop signals lead back into the same path when a value changes.
 */
#include "host/linux_client/window/appearance.h"

#include <QApplication>
#include <QLabel>
#include <QStringList>
#include <QWidget>
#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "host/linux_client/widgets/design_metrics.h"
#include "host/linux_client/widgets/design_scaling.h"
#include "host/linux_client/widgets/display_color.h"
#include "host/linux_client/widgets/painting.h"
#include "host/linux_client/widgets/store_if_changed.h"
#include "host/linux_client/window/task_manager_window.h"

namespace kavo::host::linux_client {
namespace {

using Role = QPalette::ColorRole;

// Disabled is not tested, so dimmed disabled text does not count against an otherwise readable
// palette.
constexpr std::array<QPalette::ColorGroup, 2> kAppearanceCheckedGroups{QPalette::Active,
                                                                       QPalette::Inactive};
constexpr std::array<QPalette::ColorGroup, 3> kAppearanceAllGroups{
    QPalette::Active, QPalette::Inactive, QPalette::Disabled};

// Text roles against the ground they are drawn on.
constexpr std::pair<Role, Role> kAppearanceReadablePairs[] = {
    {QPalette::WindowText, QPalette::Window}, {QPalette::WindowText, QPalette::Base},
    {QPalette::Text, QPalette::Base},         {QPalette::PlaceholderText, QPalette::Base},
    {QPalette::ButtonText, QPalette::Button}, {QPalette::HighlightedText, QPalette::Highlight},
};
// The readable pairs without placeholder text, which is dim by nature and need not reach the high
// contrast ratio.
constexpr std::pair<Role, Role> kAppearanceContrastPairs[] = {
    {QPalette::WindowText, QPalette::Window},
    {QPalette::WindowText, QPalette::Base},
    {QPalette::Text, QPalette::Base},
    {QPalette::ButtonText, QPalette::Button},
    {QPalette::HighlightedText, QPalette::Highlight},
};

// The roles a display tint recolours, in the order they are replaced.
constexpr Role kAppearanceTintedRoles[] = {
    QPalette::Window,        QPalette::Base,
    QPalette::AlternateBase, QPalette::Button,
    QPalette::WindowText,    QPalette::Text,
    QPalette::ButtonText,    QPalette::PlaceholderText,
    QPalette::Highlight,     QPalette::HighlightedText,
    QPalette::Mid,           QPalette::BrightText,
    QPalette::Light,         QPalette::Midlight,
    QPalette::Dark,          QPalette::Shadow,
    QPalette::Link,          QPalette::LinkVisited,
    QPalette::ToolTipBase,   QPalette::ToolTipText,
};

// Lightness runs from 0 to 255, so 127 is the darkest half's last value; the tests for below 128
// elsewhere split at the same point.
bool AppearanceIsDark(const QColor& color) { return color.lightness() <= 127; }

// One style sheet rule, kept as text. Marker numbers such as %1 have a meaning only within their
// own table, since each table is filled with its own arguments.
struct AppearanceRule {
    const char* selectors;
    const char* declarations;
};

// Popups state their own ground: the catch-all QWidget rule makes them transparent in the light
// appearance, and a transparent top-level popup comes up black under near-black text.
constexpr AppearanceRule kAppearanceMainRules[] = {
    {"QMainWindow, QWidget", "{ background: %5; color: palette(window-text); }"},
    // A plain container shows its parent's ground: filled again, it would be refilled under
    // every repaint of anything inside it. Painted widgets keep the ground in their palette.
    {".QWidget, QStackedWidget", "{ background: none; }"},
    // A scroll area fills the widget it scrolls with its palette unless a ground is named.
    {"QWidget[kavoPainted=\"true\"], QAbstractScrollArea > * > .QWidget", "{ background: %5; }"},
    {"QLabel, QCheckBox, QRadioButton", "{ background: transparent; }"},
    {"#NavigationRail", "{ background: palette(base); border-right: 1px solid palette(mid); }"},
    {"#NavigationList, #DeviceList, #CategoryList", "{ background: transparent; outline: none; }"},
    {"#NavigationList::item", "{ border-radius: 6px; padding: 6px 11px; }"},
    {"#NavigationList::item:selected", "{ background: rgba(%2, 56); color: palette(text); }"},
    {"#DeviceList::item", "{ border-radius: 7px; padding: 9px; min-height: 46px; }"},
    {"#DeviceList::item:hover:!selected", "{ background: rgba(%7, 20); }"},
    {"#DeviceList::item:selected", "{ background: rgba(%2, 48); color: palette(text); }"},
    {"#CategoryList::item", "{ border-radius: 6px; padding: 5px 10px; }"},
    {"#CategoryList::item:selected", "{ background: rgba(%2, 48); color: palette(text); }"},
    {"#SettingsButton:checked, #ColorsButton:checked", "{ background: rgba(%2, 46); }"},
    {"#Panel",
     "{ background: palette(base); border: 1px solid palette(mid); border-radius: 8px; }"},
    {"#SettingsCard", "{ background: %1; border: none; border-radius: 8px; }"},
    {"#Divider", "{ border: none; border-top: 1px solid palette(mid); max-height: 1px; }"},
    {"QCheckBox::indicator",
     "{ width: 15px; height: 15px; border: 1px solid palette(mid); border-radius: 3px; "
     "background: palette(base); }"},
    {"QCheckBox::indicator:checked",
     "{ background: rgb(%2); border-color: rgb(%3); image: url(:/kavo/icons/checkmark.svg); }"},
    {"QCheckBox::indicator:disabled", "{ border-color: palette(placeholder-text); }"},
    {"QCheckBox:disabled, QLabel:disabled", "{ color: %4; }"},
    {"QMenu", "{ background: palette(base); border: 1px solid palette(mid); }"},
    {"QMenu::separator", "{ height: 1px; background: palette(mid); margin: 4px 10px; }"},
    {"QComboBox QAbstractItemView",
     "{ background: palette(base); border: 1px solid palette(mid); }"},
    {"QMenu::item",
     "{ color: palette(window-text); background: transparent; padding: 4px 24px 4px 24px; }"},
    {"QMenu::item:selected", "{ background: rgba(%2, 56); color: palette(text); }"},
    {"QMenu::item:disabled, QMenu::item:disabled:selected",
     "{ color: %4; background: transparent; }"},
    {"#SecondaryText", "{ color: palette(placeholder-text); }"},
    {"QLabel[kavoMuted=\"true\"]", "{ color: palette(placeholder-text); }"},
    {"QPushButton",
     "{ border: 1px solid palette(mid); border-radius: 6px; padding: 6px 10px; "
     "background: palette(button); }"},
    {"QPushButton:flat", "{ border: none; background: transparent; }"},
    {"QPushButton:hover", "{ background: rgba(%2, 30); }"},
    // After :flat, so a flat disabled button keeps no border and only dims its text.
    {"QPushButton:disabled", "{ color: %4; border-color: %6; }"},
    {"QLineEdit, QComboBox, QSpinBox",
     "{ border: 1px solid palette(mid); border-radius: 6px; padding: 5px 8px; "
     "background: palette(base); }"},
    {"QLineEdit:disabled, QComboBox:disabled, QSpinBox:disabled",
     "{ color: %4; border-color: %6; }"},
    {"QSpinBox::up-button, QSpinBox::down-button", "{ width: 16px; }"},
    {"QHeaderView::section",
     "{ background: palette(window); border: none; border-bottom: 1px solid palette(mid); "
     "padding: 7px; }"},
    {"QTableWidget",
     "{ border: none; background: palette(base); selection-background-color: rgba(%2, 55); "
     "selection-color: palette(text); }"},
    {"QScrollArea", "{ border: none; }"},
};

// Dialogs and message boxes take the panel grey: a transparent top-level window shows black.
constexpr AppearanceRule kAppearanceLightRules[] = {
    {"QMainWindow, QAbstractScrollArea", "{ background: #%1; }"},
    {"#NavigationRail", "{ background: #%1; }"},
    {"#CommandBar, #StatusBar, #SidebarFooter", "{ background: #%4; }"},
    {"QWidget[kavoSurface=\"chrome\"]", "{ background: #%1; }"},
    {"QWidget[kavoSurface=\"panel\"]", "{ background: #%2; }"},
    {"QWidget[kavoSurface=\"content\"]", "{ background: #%4; }"},
    {"#Panel", "{ background: #%4; }"},
    {"QWidget[kavoSurface=\"summary\"], QWidget[kavoSurface=\"summary\"] QScrollArea, "
     "QWidget[kavoSurface=\"summary\"] QScrollArea > QWidget",
     "{ background: #%3; }"},
    {"QWidget[kavoSurface=\"summary\"] #Panel", "{ background: #%2; border-color: #666666; }"},
    {"QWidget[kavoSurface=\"summary\"] QTableWidget", "{ background: #%2; }"},
    {"QWidget[kavoSurface=\"content\"] QAbstractScrollArea, "
     "QWidget[kavoSurface=\"content\"] QHeaderView::section, "
     "QWidget[kavoSurface=\"panel\"] QTableView, QWidget[kavoSurface=\"panel\"] QTreeView",
     "{ background: #%4; alternate-background-color: #%4; }"},
    {"#DeviceList, #CategoryList", "{ background: #%1; }"},
    {"QMenu, QComboBox QAbstractItemView", "{ background: #%4; }"},
    {"QDialog", "{ background: #%2; }"},
};

// These repeat selectors of the main table, so they win only by coming later in the sheet. They
// hold no markers and take their colours from palette roles, with solid fills in place of the
// translucent accent.
constexpr AppearanceRule kAppearanceHighContrastRules[] = {
    {"#NavigationList::item:selected, #DeviceList::item:selected, "
     "#CategoryList::item:selected, QMenu::item:selected, #SettingsButton:checked, "
     "#ColorsButton:checked",
     "{ background: palette(highlight); color: palette(highlighted-text); }"},
    {"#SettingsCard", "{ background: palette(base); border: 1px solid palette(mid); }"},
    {"QCheckBox::indicator", "{ border-color: palette(window-text); }"},
    {"QCheckBox::indicator:checked",
     "{ background: palette(window-text); border-color: palette(window-text); image: none; }"},
    {"QPushButton:hover", "{ background: palette(highlight); color: palette(highlighted-text); }"},
    {"QTableWidget, QTableView, QTreeView, QListView",
     "{ selection-background-color: palette(highlight); "
     "selection-color: palette(highlighted-text); }"},
};

// Focus must not shift the layout. A flat button gains a 1px border and gives up 1px of padding on
// each side (6 and 10 become 5 and 9), and the lists always carry a 2px border that is transparent
// until focus colours it.
constexpr AppearanceRule kAppearanceFocusRules[] = {
    {"QPushButton:focus, QLineEdit:focus, QComboBox:focus, QSpinBox:focus",
     "{ border-color: rgb(%1); }"},
    {"QPushButton:flat:focus", "{ border: 1px solid rgb(%1); padding: 5px 9px; }"},
    {"QCheckBox:focus::indicator", "{ border-color: rgb(%1); }"},
    {"#NavigationList, #DeviceList, #CategoryList",
     "{ border: 2px solid transparent; border-radius: 8px; }"},
    {"#NavigationList:focus, #DeviceList:focus, #CategoryList:focus", "{ border-color: rgb(%1); }"},
    {"QScrollArea:focus", "{ border: 1px solid rgb(%1); }"},
};

// Taking the array by reference lets the compiler supply its length. The markers are still in the
// result, so the caller must fill them before appending the text to a sheet with other markers.
template <std::size_t N>
QString AppearanceJoinRules(const AppearanceRule (&rules)[N]) {
    QString text;
    for (const AppearanceRule& rule : rules) {
        text += QLatin1String(rule.selectors);
        text += u' ';
        text += QLatin1String(rule.declarations);
        text += u'\n';
    }
    return text;
}

bool AppearanceIsTinted(int mode) { return mode >= 2 && mode <= 6; }

// Rich text takes its link colour from the palette when it is parsed, so a label keeps the
// colour of the appearance it was last given its text under; parsing it again takes the new one.
void ReparseLinkLabels(const QWidget* root) {
    // The search is recursive, so labels nested at any depth below the root are reached.
    for (QLabel* label : root->findChildren<QLabel*>()) {
        // Plain text labels are never parsed and text without an anchor has no link colour, so
        // both are left alone.
        if (label->textFormat() == Qt::PlainText || !label->text().contains(u"<a ")) continue;
        const QString text = label->text();
        // QLabel ignores a text equal to the one it holds, so without clearing first the second
        // parse would not happen. The text is copied out beforehand because clearing empties the
        // label.
        label->clear();
        label->setText(text);
    }
}

}  // namespace

QColor MixColors(const QColor& a, const QColor& b, double t) { return BlendColors(a, b, t); }

// Gives bare numbers without a wrapper, so a rule can use them in rgb() or add its own alpha in
// rgba(). 0x197DF5 becomes "25, 125, 245".
QString RgbTriplet(const QColor& color) {
    return QStringLiteral("%1, %2, %3").arg(color.red()).arg(color.green()).arg(color.blue());
}

// Moves each channel of the first colour part of the way to the second: half way on dark, 38
// percent on light. Unlike RgbTriplet it returns a complete rgb() value, so the rules use it
// unwrapped.
QString BlendedRgbText(const QColor& a, const QColor& b, bool dark) {
    const double t = dark ? 0.5 : 0.38;
    // The cast drops the fraction. On dark, red 240 over red 29 gives (29 - 240) * 0.5 + 240 =
    // 134.5, stored as 134.
    const auto blend = [t](int from, int to) { return int((to - from) * t + from); };
    return QStringLiteral("rgb(%1, %2, %3)")
        .arg(blend(a.red(), b.red()))
        .arg(blend(a.green(), b.green()))
        .arg(blend(a.blue(), b.blue()));
}

// Writes the active, inactive and disabled groups alike, so a role set here has no separate
// disabled shade; the style sheet dims disabled text instead.
void SetPaletteColor(QPalette& palette, QPalette::ColorRole role, const QColor& color) {
    palette.setBrush(QPalette::All, role, QBrush(color, Qt::SolidPattern));
}

// Roles missing from the table, such as Light, Dark and Shadow, keep the colours of the palette
// passed in. That palette is a copy, so the caller's own is not altered.
QPalette BuildFixedPalette(bool dark, QPalette base) {
    struct Entry {
        Role role;
        QColor dark, light;
    };
    // A QColor built from such a number ignores the alpha byte and is opaque. In the light column
    // the window, base and button grounds share one grey; the light rules of the style sheet tell
    // the surfaces apart.
    const Entry entries[] = {
        {QPalette::Window, QColor(0x1D1F22), QColor(0xD9D9D9)},
        {QPalette::Base, QColor(0x181A1D), QColor(0xD9D9D9)},
        {QPalette::AlternateBase, QColor(0x222529), QColor(0xD9D9D9)},
        {QPalette::Button, QColor(0x2B2E33), QColor(0xD9D9D9)},
        {QPalette::WindowText, QColor(0xF0F2F5), QColor(0x1E2125)},
        {QPalette::Text, QColor(0xF0F2F5), QColor(0x1E2125)},
        {QPalette::ButtonText, QColor(0xF0F2F5), QColor(0x1E2125)},
        {QPalette::PlaceholderText, QColor(0x979EA6), QColor(0x6F767E)},
        {QPalette::Highlight, QColor(0x1D82F5), QColor(0x0070E8)},
        {QPalette::HighlightedText, QColor(0xFFFFFF), QColor(0xFFFFFF)},
        {QPalette::Mid, QColor(0x3D4044), QColor(0xDFE1E5)},
        // Links read on the ground they are drawn on: the status line and the About box.
        {QPalette::Link, QColor(0x6CB4FF), QColor(0x004FA8)},
        {QPalette::LinkVisited, QColor(0xB39DFF), QColor(0x5B2CA8)},
    };
    for (const Entry& entry : entries)
        SetPaletteColor(base, entry.role, dark ? entry.dark : entry.light);
    // Light keeps the tooltip colours of the base palette.
    if (dark) {
        SetPaletteColor(base, QPalette::ToolTipBase, QColor(0x2B2E33));
        SetPaletteColor(base, QPalette::ToolTipText, QColor(0xF0F2F5));
    }
    return base;
}

// Fills all three groups from five colours. Disabled differs from the others in its text roles and
// its highlight, which both turn to the dim mix, while grounds, links and highlighted text stay
// the same.
void BuildHighContrastPalette(QPalette& out, const QColor& background, const QColor& foreground,
                              const QColor& highlight, const QColor& highlightedText,
                              const QColor& link) {
    // Also used for placeholder text in every group, not just for disabled text.
    const QColor dim = MixColors(foreground, background, 0.4);
    for (QPalette::ColorGroup group : kAppearanceAllGroups) {
        const bool disabled = group == QPalette::Disabled;
        const QColor& text = disabled ? dim : foreground;
        const auto set = [&](Role role, const QColor& color) {
            out.setBrush(group, role, QBrush(color, Qt::SolidPattern));
        };
        // All grounds become the one background, so surfaces are told apart by their borders and
        // not by shade.
        for (Role role :
             {QPalette::Window, QPalette::Base, QPalette::AlternateBase, QPalette::Button,
              QPalette::ToolTipBase, QPalette::Light, QPalette::Midlight})
            set(role, background);
        // Mid is here because the style sheet draws borders with palette(mid); with the text
        // colour they stand out fully against the background.
        for (Role role :
             {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::ToolTipText,
              QPalette::BrightText, QPalette::Mid, QPalette::Dark, QPalette::Shadow})
            set(role, text);
        set(QPalette::PlaceholderText, dim);
        set(QPalette::Highlight, disabled ? dim : highlight);
        set(QPalette::HighlightedText, highlightedText);
        set(QPalette::Link, link);
        set(QPalette::LinkVisited, link);
    }
}

// Must run after the last change to links or grounds and before the palette is installed, since it
// fits each link colour to the Window and Base colours it finds.
void KeepLinksReadable(QPalette& palette) {
    for (QPalette::ColorGroup group : kAppearanceAllGroups) {
        for (Role role : {QPalette::Link, QPalette::LinkVisited}) {
            // The result for Window is the input for Base, so one colour is carried through both
            // grounds and stored once.
            QColor link = palette.color(group, role);
            for (Role ground : {QPalette::Window, QPalette::Base})
                link = ReadableOn(link, palette.color(group, ground), 4.5);
            palette.setBrush(group, role, QBrush(link, Qt::SolidPattern));
        }
    }
}

// A coarse test on lightness alone, made for the active and inactive groups. One pair closer than
// 64 steps fails the whole palette.
bool IsPaletteReadable(const QPalette& palette) {
    for (QPalette::ColorGroup group : kAppearanceCheckedGroups) {
        for (const auto& [text, ground] : kAppearanceReadablePairs) {
            // The sign is dropped below, so light on dark and dark on light count the same: text
            // at 90 on a ground at 31 differs by 59 and fails, while 95 differs by 64 and passes.
            const int difference =
                palette.color(group, text).lightness() - palette.color(group, ground).lightness();
            if (std::abs(difference) < 64) return false;
        }
    }
    return true;
}

// Stricter than IsPaletteReadable: it needs a contrast ratio of at least 7 for each pair in both
// groups, and decides whether the desktop's own high contrast colours can be kept.
bool MeetsHighContrastRatio(const QPalette& palette) {
    for (QPalette::ColorGroup group : kAppearanceCheckedGroups) {
        for (const auto& [text, ground] : kAppearanceContrastPairs) {
            if (ContrastRatio(palette.color(group, text), palette.color(group, ground)) < 7.0)
                return false;
        }
    }
    return true;
}

// Expects the new palette to be installed and the high contrast record to be up to date, as it
// reads both. The tables are joined in order of precedence: main rules, then either the high
// contrast or the light rules, then focus rules.
QString BuildApplicationStyleSheet(bool dark) {
    const HighContrastPalette& contrast = CurrentHighContrastPalette();
    const bool tinted = AppearanceIsTinted(CurrentDesignMetrics().displayMode);
    QColor accent(0x197DF5);
    QColor focus(0x5D97EB);
    // In a plain display the two accent colours go into the sheet exactly as written above.
    if (contrast.active || tinted) {
        accent = AdjustColorForDisplay(accent);
        focus = AdjustColorForDisplay(focus);
    }
    // Read back from the application, so disabled text, edges and the list hover follow whichever
    // palette was chosen, including a kept desktop one.
    const QPalette palette = QApplication::palette();
    QString disabledText;
    QString disabledEdge;
    // High contrast uses one recorded dim colour for both text and edge. Otherwise text fades
    // toward the window and the edge toward the button ground it surrounds.
    if (contrast.active) {
        disabledText = disabledEdge = contrast.dim.name(QColor::HexRgb);
    } else {
        disabledText = BlendedRgbText(palette.color(QPalette::WindowText),
                                      palette.color(QPalette::Window), dark);
        disabledEdge =
            BlendedRgbText(palette.color(QPalette::Mid), palette.color(QPalette::Button), dark);
    }
    // The ground of a settings card. Under high contrast a later rule replaces it with a solid
    // base and a border.
    const QString wash = dark ? QStringLiteral("rgba(127, 132, 140, 0.10)")
                              : QStringLiteral("rgba(127, 132, 140, 0.0625)");
    // High contrast is tested first, so it gets the window colour whether dark or light. The light
    // appearance stays transparent here, and the light rules then name a ground for each surface.
    const QString ground = contrast.active ? QStringLiteral("palette(window)")
                           : dark          ? QStringLiteral("palette(base)")
                                           : QStringLiteral("transparent");
    // All seven values go in with one call, so nothing inside a value is taken for a marker. They
    // are matched to the markers in ascending order: removing the last use of one number from the
    // table would shift every value after it.
    QString sheet = AppearanceJoinRules(kAppearanceMainRules)
                        .arg(wash, RgbTriplet(accent), RgbTriplet(focus), disabledText, ground,
                             disabledEdge, RgbTriplet(palette.color(QPalette::WindowText)));
    // The two tables exclude each other: a light high contrast display must not get the fixed
    // greys. A dark sheet without high contrast gets neither.
    if (contrast.active) {
        sheet += AppearanceJoinRules(kAppearanceHighContrastRules);
    } else if (!dark) {
        // The rules supply the # sign and the numbers supply six hex digits. A grey with a leading
        // zero would lose that digit: 0x0f0f0f prints as "f0f0f", which is not a valid colour.
        sheet += AppearanceJoinRules(kAppearanceLightRules)
                     .arg(QString::number(0xd9d9d9, 16), QString::number(0xececec, 16),
                          QString::number(0xb3b3b3, 16), QString::number(0xffffff, 16));
    }
    // Added last so that it wins over earlier rules of equal weight, such as the flat button's
    // missing border. Its %1 is the focus colour, so it is filled in before joining the sheet.
    sheet += AppearanceJoinRules(kAppearanceFocusRules).arg(RgbTriplet(focus));
    return sheet;
}

// A null widget or one with a dark window counts as false. A light window under high contrast
// counts as true even when the display mode is a tinted one.
bool IsLightUntintedDisplay(const QWidget* widget) {
    if (!widget || widget->palette().color(QPalette::Window).lightness() < 128) return false;
    if (CurrentHighContrastPalette().active) return true;
    return !AppearanceIsTinted(CurrentDesignMetrics().displayMode);
}

// Falls back to the desktop's palette and not the application's, because the latter holds whatever
// was last installed here and would only echo the previous choice.
bool TaskManagerWindow::SystemPrefersDark() const {
    // Tests whether a preference exists, not its value: a stored false returns light at once and
    // does not reach the palette check.
    if (desktop_.prefersDark) return *desktop_.prefersDark;
    return desktop_.palette.color(QPalette::Window).lightness() < 128;
}

// Safe order for a full refresh: palette and contrast record first, then the sheet that reads
// them, then the labels and pages that show them. Moving the sheet ahead of the palette would
// build it from the previous colours.
void TaskManagerWindow::ApplyAppearance() {
    // Only the system theme asks the desktop; any theme other than system and dark comes out
    // light.
    bool dark = liveSettings_.theme == core::ThemeMode::system
                    ? SystemPrefersDark()
                    : liveSettings_.theme == core::ThemeMode::dark;
    if (desktop_.highContrast) {
        // The desktop's own preference decides; the theme setting plays no part.
        dark = ApplyHighContrastPalette();
    } else {
        // Must be cleared before the sheet is built, or leaving high contrast would still produce
        // the high contrast rules.
        CurrentHighContrastPalette().active = false;
        // A phosphor tint only reads on a dark ground, whatever the theme says.
        const bool tinted = AppearanceIsTinted(CurrentDesignMetrics().displayMode);
        ApplyStandardPalette(dark || tinted, tinted);
        dark = dark || tinted;
    }
    ApplyApplicationFont();
    ApplyDisplayHeadingFamily();
    // The pixel sizes in the rule tables are unscaled, so the finished sheet passes through the
    // scaling step before it is set.
    if (QCoreApplication::instance())
        qApp->setStyleSheet(ScaleStyleSheetPixels(BuildApplicationStyleSheet(dark)));
    ApplyDisplayColor();
    // Needs the new palette in place, since parsing is the moment a label picks up its link
    // colour.
    ReparseLinkLabels(this);
    ApplyDisplayHeadingFonts();
    ApplyDesignScale();
    ApplyDisplaySaturation();
    UpdateSummaryCpuGraphLegend();
    SyncColorsPanel();
    // Pages and the pop-out come last, when the palette, sheet and fonts they may draw with have
    // been applied. There may be no pop-out.
    for (const std::unique_ptr<Page>& page : pages_) page->ApplyAppearance();
    if (popout_) popout_->ReapplySkin();
}

// Keeps the desktop's own palette only for an untinted dark system theme whose window really is
// dark and whose text is readable. A desktop that prefers dark but reports a window of lightness
// 239 gets the fixed dark palette instead.
void TaskManagerWindow::ApplyStandardPalette(bool dark, bool tinted) {
    if (liveSettings_.theme == core::ThemeMode::system && !tinted && dark &&
        AppearanceIsDark(desktop_.palette.color(QPalette::Window)) &&
        IsPaletteReadable(desktop_.palette)) {
        // Works on a copy, so the desktop's palette stays as reported for the next call to judge.
        QPalette kept = desktop_.palette;
        KeepLinksReadable(kept);
        QApplication::setPalette(kept);
        return;
    }
    // The desktop's palette still shows through in the roles the fixed table leaves out.
    QPalette palette = BuildFixedPalette(dark, desktop_.palette);
    // Each role is read from the palette's current group and written to all groups, so a role that
    // differed between groups comes out the same in each.
    if (tinted) {
        for (Role role : kAppearanceTintedRoles)
            SetPaletteColor(palette, role, AdjustColorForDisplay(palette.color(role)));
    }
    // After the tint, because tinting changes both the links and the grounds they must be read on.
    KeepLinksReadable(palette);
    QApplication::setPalette(palette);
}

// Installs a high contrast palette, records its colours for code that does not use the palette,
// and returns whether the resulting ground is dark.
bool TaskManagerWindow::ApplyHighContrastPalette() {
    const bool prefersDark = SystemPrefersDark();
    const bool windowDark =
        AppearanceIsDark(desktop_.palette.color(QPalette::Active, QPalette::Window));
    QPalette palette = desktop_.palette;
    // The desktop's palette is kept only if it is strong enough and agrees with the preference.
    // With dark preferred and a white window, it is replaced by the black one below even at full
    // contrast.
    if (MeetsHighContrastRatio(desktop_.palette) && prefersDark == windowDark) {
        const QColor mid = MixColors(palette.color(QPalette::Active, QPalette::WindowText),
                                     palette.color(QPalette::Active, QPalette::Window), 0.4);
        // Borders and tooltips are made to follow the window's text and ground, as the contrast
        // test did not look at those roles.
        for (QPalette::ColorGroup group : kAppearanceAllGroups) {
            const QColor text =
                group == QPalette::Disabled ? mid : palette.color(group, QPalette::WindowText);
            for (Role role :
                 {QPalette::Mid, QPalette::Dark, QPalette::Shadow, QPalette::ToolTipText})
                palette.setColor(group, role, text);
            palette.setColor(group, QPalette::ToolTipBase, palette.color(group, QPalette::Window));
        }
        // Disabled text stays distinguishable from enabled text.
        for (Role role :
             {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::Highlight}) {
            // Replaced only when the desktop gives both states the same colour; a disabled shade
            // of its own is kept.
            if (palette.color(QPalette::Disabled, role) == palette.color(QPalette::Active, role))
                palette.setColor(QPalette::Disabled, role, mid);
        }
    } else if (prefersDark) {
        // The arguments run background, text, highlight, highlighted text, link.
        BuildHighContrastPalette(palette, Qt::black, Qt::white, QColor(0x1AEBFF), Qt::black,
                                 QColor(0xFFFF00));
    } else {
        BuildHighContrastPalette(palette, Qt::white, Qt::black, QColor(0x37006E), Qt::white,
                                 QColor(0x00009F));
    }
    KeepLinksReadable(palette);
    QApplication::setPalette(palette);

    // The record is filled from the palette as the application now holds it, so it matches what
    // widgets are drawn with, links aside.
    const QPalette applied = QApplication::palette();
    const QColor base = applied.color(QPalette::Active, QPalette::Base);
    const QColor text = applied.color(QPalette::Active, QPalette::Text);
    const QColor highlight = applied.color(QPalette::Active, QPalette::Highlight);
    HighContrastPalette& record = CurrentHighContrastPalette();
    record.background = base;
    record.foreground = text;
    record.highlightedText = applied.color(QPalette::Active, QPalette::HighlightedText);
    // A highlight too close to the base to be seen as a line or mark gives way to the text colour.
    record.accent = ContrastRatio(highlight, base) >= 4.5 ? highlight : text;
    record.dim = MixColors(text, base, 0.4);
    record.faint = MixColors(text, base, 0.8);
    // From here on the sheet builder and IsLightUntintedDisplay take their high contrast branches.
    record.active = true;
    // Judged from the installed palette and not from the preference, so the sheet is built for the
    // ground in use.
    return AppearanceIsDark(applied.color(QPalette::Window));
}

// An unchanged value skips the refresh, which would otherwise rebuild the palette, the sheet and
// all pages.
void TaskManagerWindow::OnDesktopContrastChanged(bool high) {
    if (StoreIfChanged(desktop_.highContrast, high)) ApplyAppearance();
}

// The value is stored before the theme is checked, so a later switch to the system theme finds the
// latest preference. An empty one makes SystemPrefersDark judge by the desktop palette. High
// contrast refreshes under any theme, as it picks its side from this preference.
void TaskManagerWindow::OnDesktopColorSchemeChanged(std::optional<bool> prefersDark) {
    if (!StoreIfChanged(desktop_.prefersDark, prefersDark)) return;
    // A fixed light or dark theme ignores the desktop's scheme.
    if (liveSettings_.theme == core::ThemeMode::system || desktop_.highContrast) ApplyAppearance();
}

}  // namespace kavo::host::linux_client
