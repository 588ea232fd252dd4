#include "host/linux_client/pages/settings/settings_page.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QScrollArea>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>

#include "host/linux_client/pages/page_index.h"
#include "host/linux_client/pages/settings/settings_interlude.h"
#include "host/linux_client/pages/settings/settings_rows.h"
#include "host/linux_client/widgets/application_font.h"
#include "host/linux_client/widgets/design_geometry.h"
#include "host/linux_client/widgets/design_metrics.h"
#include "host/linux_client/widgets/fitting_combo_box.h"
#include "host/linux_client/widgets/marginless_box.h"
#include "host/linux_client/widgets/switch_widget.h"

// The Settings page: a scrolling column of titled cards, each filled by its own builder, all
// wrapped in the interlude.
namespace kavo::host::linux_client {
namespace {

// Gives `widget` body text moved by `relativePoints`, and remembers the offset so a change of
// text size scales it again.
void SetSettingsRelativeFont(QWidget* widget, QFont font, double relativePoints) {
    const DesignMetrics& metrics = CurrentDesignMetrics();
    widget->setProperty("kavoBodyRelativePoints", relativePoints);
    font.setPointSizeF((metrics.basePointSize + relativePoints) * metrics.uiScale);
    widget->setFont(font);
}

}  // namespace

QFormLayout* MakeSettingsCard(QWidget* parent, QVBoxLayout* column, const QString& title,
                              const IconSpec& icon) {
    auto* section = new QWidget(parent);
    auto* sectionLayout = MarginlessBox<QVBoxLayout>(section, 7);

    auto* header = new QWidget(section);
    auto* headerLayout = new QHBoxLayout(header);
    headerLayout->setContentsMargins(2, 0, 0, 0);
    headerLayout->setSpacing(8);
    auto* iconLabel = new QLabel(header);
    SetTintedLabelIcon(iconLabel, icon);
    auto* titleLabel = new QLabel(title, header);
    titleLabel->setObjectName(QStringLiteral("SettingsCardTitle"));
    QFont titleFont = SystemFontAtApplicationSize();
    titleFont.setWeight(QFont::Weight(600));
    SetSettingsRelativeFont(titleLabel, titleFont, 0.5);
    headerLayout->addWidget(iconLabel);
    headerLayout->addWidget(titleLabel);
    headerLayout->addStretch(1);
    sectionLayout->addWidget(header);

    auto* card = new QFrame(section);
    card->setObjectName(QStringLiteral("SettingsCard"));
    auto* cardLayout = new QVBoxLayout(card);
    cardLayout->setContentsMargins(16, 14, 16, 15);
    cardLayout->setSpacing(0);
    sectionLayout->addWidget(card);

    auto* form = new QFormLayout;
    form->setContentsMargins(0, 0, 0, 0);
    form->setHorizontalSpacing(18);
    form->setVerticalSpacing(10);
    form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    cardLayout->addLayout(form);

    column->addWidget(section, 0);
    return form;
}

namespace {

// The control of the form's last row, whether beside a label or across the row.
QWidget* LastSettingsControl(QFormLayout* form) {
    const int row = form->rowCount() - 1;
    if (row < 0) return nullptr;
    for (const QFormLayout::ItemRole role : {QFormLayout::FieldRole, QFormLayout::SpanningRole}) {
        if (QLayoutItem* item = form->itemAt(row, role); item && item->widget())
            return item->widget();
    }
    return nullptr;
}

// A screen reader names a combo box by its current choice ("100%") unless it is given a name:
// each labelled row's control takes its label's words, unless it has a name of its own.
void NameControlsByTheirLabels(QFormLayout* form) {
    for (int row = 0; row < form->rowCount(); ++row) {
        QLayoutItem* labelItem = form->itemAt(row, QFormLayout::LabelRole);
        QLayoutItem* fieldItem = form->itemAt(row, QFormLayout::FieldRole);
        auto* label = labelItem ? qobject_cast<QLabel*>(labelItem->widget()) : nullptr;
        QWidget* control = fieldItem ? fieldItem->widget() : nullptr;
        if (!label || !control || label->text().isEmpty() || !control->accessibleName().isEmpty())
            continue;
        control->setAccessibleName(label->text());
    }
}

}  // namespace

QLabel* AddSettingsExplanationRow(QFormLayout* form, const QString& text) {
    // The help under a control describes it to a screen reader, which otherwise meets it as a
    // loose paragraph after the control.
    if (QWidget* control = LastSettingsControl(form);
        control && !text.isEmpty() && control->accessibleDescription().isEmpty())
        control->setAccessibleDescription(text);
    auto* label = new QLabel(text);
    label->setObjectName(QStringLiteral("SecondaryText"));
    label->setWordWrap(true);
    SetSettingsRelativeFont(label, label->font(), -1.0);
    form->addRow(label);
    return label;
}

QComboBox* MakeSettingsCombo(int designWidth) {
    auto* combo = new FittingComboBox;
    // At least the design width, wider where a choice in the user's language needs it, so no
    // choice reads cut.
    SetDesignGeometry(combo, 0, designWidth);
    combo->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return combo;
}

LinuxSwitch* AddSettingsSwitchRow(QFormLayout* form, const QString& text, bool checked) {
    auto* toggle = new LinuxSwitch(text);
    toggle->setChecked(checked);
    form->addRow(toggle);
    return toggle;
}

SettingsPage::SettingsPage(PageContext context, SettingsPageLinks links)
    : context_(std::move(context)),
      links_(std::move(links)),
      popoutRows_(Kit(), links_.popout),
      graphRows_(Kit()),
      generalRows_(Kit()),
      windowManagement_(Kit(), links_.tray),
      shortcutAndAbout_(Kit()) {}

SettingsPage::~SettingsPage() = default;

int SettingsPage::Index() const { return kSettingsPage; }

const core::SettingsRecord& SettingsPage::Settings() const { return context_.settings(); }

void SettingsPage::Change(const std::function<void(core::SettingsRecord&)>& change) {
    if (context_.changeSettings) context_.changeSettings(change);
}

SettingsCardKit SettingsPage::Kit() { return {&context_, &links_.appliers, &lifetime_}; }

QWidget* SettingsPage::Build() {
    frame_ = new QWidget;
    auto* pageLayout = new QVBoxLayout(frame_);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    return frame_;
}

void SettingsPage::EnsureBuilt() {
    if (interlude_ || !frame_) return;
    BuildContent();
    frame_->layout()->addWidget(interlude_);
    // A layout shows a child added to a visible parent only on the next event loop turn; the
    // page is on screen now.
    interlude_->show();
}

void SettingsPage::BuildContent() {
    auto* area = new QScrollArea;
    area->setObjectName(QStringLiteral("SettingsScrollArea"));
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setFocusPolicy(Qt::NoFocus);

    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("SettingsContent"));
    SetDesignGeometry(content, 2, 760);
    SetSettingsRelativeFont(content, SystemFontAtApplicationSize(), 0.0);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(20, 20, 20, 20);
    column->setSpacing(18);

    struct CardRow {
        QString title;
        IconSpec icon;
        std::function<void(QFormLayout*)> fill;
    };
    const auto glyph = [](int number) { return MakeGlyphIconSpec(number, kIconGrey, 18); };
    const auto svg = [](const char* path) { return MakeIconSpec(QString::fromLatin1(path), 18); };
    const auto cardOf = [](QFormLayout* form) { return form->parentWidget(); };
    const CardRow cards[] = {
        {QMainWindow::tr("Appearance"), glyph(10),
         [this](QFormLayout* form) { BuildAppearanceSection(form); }},
        {QMainWindow::tr("Graphs"), svg(":/kavo/icons/data_area_24_regular.svg"),
         [this](QFormLayout* form) { graphRows_.Build(form); }},
        {QMainWindow::tr("General"), svg(":/kavo/icons/settings_24_regular.svg"),
         [this](QFormLayout* form) { generalRows_.Build(form); }},
        // The remote viewer's card belongs to the window, which owns the server it drives.
        {QCoreApplication::translate("RemoteSettings", "Remote connections"), glyph(-3),
         [this](QFormLayout* form) {
             if (links_.appliers.buildRemoteConnections)
                 links_.appliers.buildRemoteConnections(form);
         }},
        {QMainWindow::tr("Global shortcut"), glyph(12),
         [&](QFormLayout* form) { shortcutAndAbout_.FillGlobalShortcutCard(cardOf(form)); }},
        {QMainWindow::tr("Window management"), glyph(11),
         [this](QFormLayout* form) { windowManagement_.Build(form); }},
        {QMainWindow::tr("About"), svg(":/kavo/icons/info_24_regular.svg"),
         [&](QFormLayout* form) { shortcutAndAbout_.FillAboutCard(cardOf(form)); }},
    };
    for (const CardRow& card : cards) {
        QFormLayout* form = MakeSettingsCard(content, column, card.title, card.icon);
        card.fill(form);
        NameControlsByTheirLabels(form);
    }
    column->addStretch(1);

    // A wheel turned while scrolling the page must not change a value under the pointer.
    if (links_.appliers.guardAgainstStrayWheel) {
        for (QWidget* control : std::initializer_list<QWidget*>{
                 languageSelector_, temperatureSelector_, displayFontSelector_, textSizeSelector_,
                 popoutRows_.ModeSelector(), generalRows_.UpdateSpeedSelector(),
                 generalRows_.DefaultPageSelector(), graphRows_.PixelsPerUpdate(),
                 graphRows_.HistoryMultiplier(), networkThroughputSelector_}) {
            links_.appliers.guardAgainstStrayWheel(control);
        }
    }

    area->setWidget(content);
    interlude_ = new SettingsInterlude(area, nullptr);
}

void SettingsPage::SetCurrent(bool current) {
    if (current) EnsureBuilt();
    if (!interlude_) return;
    const bool inDialog = DialogVisible() && interlude_->parentWidget() == dialog_;
    interlude_->SetArmed(current || inDialog);
}

void SettingsPage::Switching(int from, int to) {
    if (to != Index()) return;
    CloseDialog();
    // Settings is the last page; every page before it is a main page.
    if (from >= 0 && from < Index()) pageBefore_ = from;
}

}  // namespace kavo::host::linux_client
