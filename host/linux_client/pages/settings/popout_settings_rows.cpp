/*
 * Builds the popout rows of a settings form, sends the user's choices to the settings record or
 * the popout target, and mirrors outside changes back into the controls. Build comes first and
 * connects the signals last, so filling in starting values triggers no handler. After that,
 * handlers push mode, skin and opacity outwards, while SyncControls and PopulateSkinSelector pull
 * current values in with signals blocked. The popout target may be null; the mode then reads Off,
 * and opacity still goes to the record.
 */
#include <QComboBox>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <algorithm>
#include <cmath>

#include "host/linux_client/pages/settings/settings_cards.h"
#include "host/linux_client/pages/settings/settings_rows.h"
#include "host/linux_client/popout/user_skins_folder.h"
#include "host/linux_client/widgets/design_geometry.h"
#include "host/linux_client/widgets/marginless_box.h"
#include "host/linux_client/widgets/plain_text.h"
#include "host/linux_client/widgets/switch_widget.h"

// The popout rows of the Appearance card: mode, skin and the skins folder, opacity.
namespace kavo::host::linux_client {
namespace {

// The row number is cast to and from PopoutMode, so these entries must stay in the order of the
// enum's values 0 to 3. The macro just marks the strings; translation happens when a row is added.
constexpr const char* kSettingsPopoutModeNames[] = {
    QT_TRANSLATE_NOOP("PopoutMode", "Off"), QT_TRANSLATE_NOOP("PopoutMode", "Desktop"),
    QT_TRANSLATE_NOOP("PopoutMode", "Floating"), QT_TRANSLATE_NOOP("PopoutMode", "Topmost")};
constexpr const char* kSettingsPopoutModeTips[] = {
    QT_TRANSLATE_NOOP("PopoutMode", "Hide the popout"),
    QT_TRANSLATE_NOOP("PopoutMode", "Park the popout on the desktop, behind every window"),
    QT_TRANSLATE_NOOP("PopoutMode", "Show the popout as an ordinary floating window"),
    QT_TRANSLATE_NOOP("PopoutMode", "Keep the popout above every other window")};

// Values 1 to 3 pick their own tip. Zero and anything outside the table, such as 4 or -1, fall
// back to entry 0, so the index stays inside the array.
QString SettingsPopoutModeTip(PopoutMode mode) {
    const int value = int(mode);
    return QCoreApplication::translate(
        "PopoutMode", kSettingsPopoutModeTips[value >= 1 && value <= 3 ? value : 0]);
}

// The percent sign belongs to the translated text, so a language can place it its own way;
// untranslated, 85 gives "85%".
QString SettingsPercentText(long percent) {
    return QCoreApplication::translate("QMainWindow", "%1%").arg(percent);
}

}  // namespace

void PopoutSettingsRows::Build(QFormLayout* form) {
    modeSelector_ = MakeSettingsCombo(190);
    for (const char* name : kSettingsPopoutModeNames)
        modeSelector_->addItem(QCoreApplication::translate("PopoutMode", name));
    const PopoutMode mode = popout_ ? popout_->Mode() : PopoutMode::Off;
    modeSelector_->setCurrentIndex(int(mode));
    modeSelector_->setToolTip(SettingsPopoutModeTip(mode));

    skinSelector_ = MakeSettingsCombo(190);
    PopulateSkinSelector();

    auto* buttons = new QWidget;
    auto* buttonLayout = MarginlessBox<QHBoxLayout>(buttons, 6);
    auto* reload = new QPushButton(QMainWindow::tr("Reload"), buttons);
    auto* openFolder = new QPushButton(QMainWindow::tr("Open Skins Folder"), buttons);
    buttonLayout->addWidget(reload);
    buttonLayout->addWidget(openFolder);

    auto* opacityRow = new QWidget;
    auto* opacityLayout = MarginlessBox<QHBoxLayout>(opacityRow, 8);
    // Rounded rather than cut: 0.29 times 100 lands just below 29 in floating point, and a plain
    // cast would give 28.
    const long percent = std::lround(100 * kit_.Settings().popoutOpacity);
    opacitySlider_ = new QSlider(Qt::Horizontal, opacityRow);
    // The range must precede the value, because a new slider ends at 99 and would clamp a stored
    // 100. The lower end of 15 matches the 0.15 floor in OnOpacityChanged.
    opacitySlider_->setRange(15, 100);
    opacitySlider_->setValue(int(percent));
    opacitySlider_->setAccessibleName(QMainWindow::tr("Popout opacity"));
    opacityLabel_ = new QLabel(SettingsPercentText(percent), opacityRow);
    // Room for the widest text keeps the slider from changing length as the number gains or loses
    // digits.
    opacityLabel_->setMinimumWidth(
        QFontMetrics(opacityLabel_->font()).horizontalAdvance(QStringLiteral("100%")));
    opacityLayout->addWidget(opacitySlider_, 1);
    opacityLayout->addWidget(opacityLabel_);
    SetDesignGeometry(opacityRow, 4, 190);

    opaqueOnHoverSwitch_ =
        new LinuxSwitch(QMainWindow::tr("Full opacity while pointing at popout"));
    opaqueOnHoverSwitch_->setChecked(kit_.Settings().popoutOpaqueOnHover);
    // At full opacity pointing at the popout could not make it more opaque, so the switch is
    // usable below 1.0 only.
    opaqueOnHoverSwitch_->setEnabled(kit_.Settings().popoutOpacity < 1.0);

    form->addRow(QMainWindow::tr("Popout"), modeSelector_);
    form->addRow(QMainWindow::tr("Popout skin"), skinSelector_);
    form->addRow(QString(), buttons);
    skinProblemsLabel_ = AddSettingsExplanationRow(form, QString());
    // PopulateSkinSelector has already called this, but before the label existed, so a second call
    // is needed to fill it.
    ShowSkinLoadProblems();
    form->addRow(QMainWindow::tr("Popout opacity"), opacityRow);
    form->addRow(QString(), opaqueOnHoverSwitch_);

    QObject::connect(modeSelector_, &QComboBox::currentIndexChanged, kit_.lifetime,
                     [this](int index) {
                         // The clamp turns the -1 of a box without a selection into 0, which is
                         // Off.
                         if (popout_) popout_->SetMode(PopoutMode(std::clamp(index, 0, 3)));
                     });
    QObject::connect(
        skinSelector_, &QComboBox::currentIndexChanged, kit_.lifetime, [this](int index) {
            // An index of -1 means no selection and must not be sent on as an empty skin id.
            if (index < 0) return;
            if (popout_) popout_->SetSkin(skinSelector_->itemData(index).toString().toStdString());
        });
    QObject::connect(reload, &QPushButton::clicked, kit_.lifetime, [this] {
        if (popout_)
            popout_->ReloadSkins();
        else
            PopulateSkinSelector();
    });
    QObject::connect(openFolder, &QPushButton::clicked, kit_.lifetime,
                     [] { OpenUserSkinsFolder(); });
    QObject::connect(opacitySlider_, &QSlider::valueChanged, kit_.lifetime,
                     [this](int value) { OnOpacityChanged(value); });
    QObject::connect(opaqueOnHoverSwitch_, &QAbstractButton::toggled, kit_.lifetime,
                     [this](bool on) { OnOpaqueOnHoverToggled(on); });
}

// Stores the slider's percentage as a fraction, 72 becoming 0.72, then brings the label, the hover
// switch and an open popout window into line. The record is changed first because the later steps
// read the opacity back from it. At 100 the fraction is exactly 1.0 and the hover switch is
// disabled.
void PopoutSettingsRows::OnOpacityChanged(int value) {
    kit_.Change([value](core::SettingsRecord& settings) {
        settings.popoutOpacity = std::clamp(value / 100.0, 0.15, 1.0);
    });
    if (opacityLabel_) opacityLabel_->setText(SettingsPercentText(value));
    if (opaqueOnHoverSwitch_) opaqueOnHoverSwitch_->setEnabled(kit_.Settings().popoutOpacity < 1.0);
    if (PopoutWindow* popout = popout_ ? popout_->Window() : nullptr)
        popout->SetOpacity(kit_.Settings().popoutOpaqueOnHover, kit_.Settings().popoutOpacity);
}

void PopoutSettingsRows::OnOpaqueOnHoverToggled(bool on) {
    kit_.Change([on](core::SettingsRecord& settings) { settings.popoutOpaqueOnHover = on; });
    if (PopoutWindow* popout = popout_ ? popout_->Window() : nullptr)
        popout->SetOpacity(on, kit_.Settings().popoutOpacity);
}

// Refills the box from the catalog and selects the row whose id equals that of the skin Find
// returns. The box shows names but carries ids as item data, which the change handler passes to
// SetSkin.
void PopoutSettingsRows::PopulateSkinSelector() {
    if (skinSelector_) {
        const std::string skinId = popout_ ? popout_->SkinId() : std::string();
        // Clearing the box and adding its first item both move the current index; unblocked, that
        // would call SetSkin with a skin the user did not pick.
        const QSignalBlocker blocker(skinSelector_);
        skinSelector_->clear();
        const PopoutSkinCatalog& catalog = SkinCatalog();
        const std::string& found = catalog.Find(skinId)->skin.id;
        int selected = 0;
        for (const LinuxPopoutSkin& entry : catalog.skins) {
            // Taken before the item is added, the count is the row this entry is about to get:
            // with two rows present, it becomes row 2.
            if (entry.skin.id == found) selected = skinSelector_->count();
            skinSelector_->addItem(QIcon(), QString::fromStdString(entry.skin.name),
                                   QVariant(QString::fromStdString(entry.skin.id)));
        }
        skinSelector_->setCurrentIndex(skinSelector_->count() ? selected : -1);
    }
    ShowSkinLoadProblems();
}

// Returns a reference, so the empty catalog used without a popout is static and outlives the call.
const PopoutSkinCatalog& PopoutSettingsRows::SkinCatalog() const {
    static const PopoutSkinCatalog kNone;
    return popout_ ? popout_->SkinCatalog() : kNone;
}

void PopoutSettingsRows::ShowSkinLoadProblems() {
    const QString joined = SkinCatalog().problems.join(u'\n');
    const QString text = joined.isEmpty()
                             ? QString()
                             : QMainWindow::tr("Some skins could not be loaded:\n%1").arg(joined);
    // The label is still null when Build fills the selector for the first time. With no problems
    // it is hidden, so no blank line stays in the form.
    if (skinProblemsLabel_) {
        SetPlainText(skinProblemsLabel_, text);
        skinProblemsLabel_->setVisible(!text.isEmpty());
    }
    SetPlainToolTip(skinSelector_, text);
}

// Signals are blocked around each control so that mirroring does not write back. A stored opacity
// of 0.724 puts the slider at 72, and an unblocked handler would then overwrite the record with
// 0.72.
void PopoutSettingsRows::SyncControls() {
    const PopoutMode mode = popout_ ? popout_->Mode() : PopoutMode::Off;
    const std::string skinId = popout_ ? popout_->SkinId() : std::string();
    if (modeSelector_) {
        const QSignalBlocker blocker(modeSelector_);
        modeSelector_->setCurrentIndex(int(mode));
        modeSelector_->setToolTip(SettingsPopoutModeTip(mode));
    }
    if (skinSelector_) {
        const QSignalBlocker blocker(skinSelector_);
        const std::string& found = SkinCatalog().Find(skinId)->skin.id;
        const int index = skinSelector_->findData(QString::fromStdString(found), Qt::UserRole,
                                                  Qt::MatchCaseSensitive);
        // findData gives -1 for an id that has no row; the first row is selected then.
        skinSelector_->setCurrentIndex(std::max(index, 0));
    }
    const long percent = std::lround(100 * kit_.Settings().popoutOpacity);
    if (opacitySlider_) {
        const QSignalBlocker blocker(opacitySlider_);
        opacitySlider_->setValue(int(percent));
    }
    if (opacityLabel_) opacityLabel_->setText(SettingsPercentText(percent));
    if (opaqueOnHoverSwitch_) {
        const QSignalBlocker blocker(opaqueOnHoverSwitch_);
        opaqueOnHoverSwitch_->setChecked(kit_.Settings().popoutOpaqueOnHover);
        opaqueOnHoverSwitch_->setEnabled(kit_.Settings().popoutOpacity < 1.0);
    }
}

}  // namespace kavo::host::linux_client
