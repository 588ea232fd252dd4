/*
 * Builds and updates the settings card for remote connections: the on/off switch, the pairing
 * steps, the server status, and the lists of addresses, paired phones and connected phones. The
 * fixed widgets are created once in Build; after that, each RemoteCardState passed to ApplyState
 * is written onto them, and the list rows are rebuilt when their content has changed. Control goes
 * the other way through RemoteCardCallbacks: a click, a countdown tick or the card being shown
 * raises a callback, and the card itself changes no server state. What the user sees after a click
 * therefore follows from the next applied state. The free functions at the end turn server values
 * into translated text and into the choices of what to show.
 */
#include "host/linux_client/remote/remote_connections_card.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <utility>

#include "core/remote/key_schedule.h"
#include "host/linux_client/widgets/design_geometry.h"
#include "host/linux_client/widgets/design_metrics.h"
#include "host/linux_client/widgets/display_color.h"
#include "host/linux_client/widgets/marginless_box.h"
#include "host/linux_client/widgets/surface_presence.h"
#include "host/linux_client/widgets/switch_widget.h"

namespace kavo::host::linux_client {
namespace {

using core::remote::ListenerState;
using core::remote::ServerProblem;
using core::remote::ServerStatus;
using core::remote::ViewerEntry;

// These are the unadjusted colours. Status and warning text gets them through SetCardTint, which
// adapts them for the display; PendingWash decides for itself whether to adapt the blue.
const QColor kListeningGreen(0x34, 0xc7, 0x59);
const QColor kWarningOrange(0xff, 0x9f, 0x0a);
const QColor kPendingBlue(0x19, 0x7d, 0xf5);
constexpr int kCountdownIntervalMs = 1000;
constexpr int kSpinnerIntervalMs = 80;
constexpr int kSpinnerDesignSize = 16;
constexpr double kPairingCodePoints = 22.5;

QString CardUtf8(const std::string& text) { return QString::fromStdString(text); }

// Body text moved by `relativePoints`; the offset is kept so a text-size change applies again.
void SetCardRelativeFont(QWidget* widget, QFont font, double relativePoints) {
    const DesignMetrics& metrics = CurrentDesignMetrics();
    widget->setProperty("kavoBodyRelativePoints", relativePoints);
    // The offset is added before scaling, so it grows with the interface: with a base of 13
    // points, an offset of -1 and a scale of 1.5, the font becomes (13 - 1) * 1.5 = 18 points.
    font.setPointSizeF((metrics.basePointSize + relativePoints) * metrics.uiScale);
    widget->setFont(font);
}

// Outside text (phone names, addresses) is always plain.
QLabel* MakeWrappedLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    // A QLabel guesses the format by default and would render markup found in a phone's name;
    // plain text shows the characters as they came.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

// The object name marks the label as secondary text. ApplyWarningTint clears it again for labels
// that turn into warnings.
QLabel* MakeSecondaryLabel(const QString& text, QWidget* parent) {
    QLabel* label = MakeWrappedLabel(text, parent);
    label->setObjectName(QStringLiteral("SecondaryText"));
    return label;
}

QLabel* MakeSmallSecondaryLabel(const QString& text, QWidget* parent) {
    QLabel* label = MakeSecondaryLabel(text, parent);
    SetCardRelativeFont(label, label->font(), -1.0);
    return label;
}

// Stores the unadjusted colour as a property and puts the adjusted one in the style sheet, so the
// adjustment can be worked out again from the original and is not applied on top of itself. The
// call replaces the widget's whole style sheet.
void SetCardTint(QWidget* widget, const QColor& color) {
    widget->setProperty("kavoDisplayTint", color);
    widget->setStyleSheet(
        QStringLiteral("color: %1").arg(AdjustColorForDisplay(color).name(QColor::HexRgb)));
}

// Clears the object name before setting the style sheet, so no rule tied to the secondary name
// competes with the orange. A label that needs a name of its own must get it after this call, as
// the refusal label does.
void ApplyWarningTint(QLabel* label) {
    label->setObjectName(QString());
    SetCardTint(label, kWarningOrange);
}

QFont FixedPitchFont() { return QFontDatabase::systemFont(QFontDatabase::FixedFont); }

// Turns 30 degrees every 80 ms, only while it is shown and its window can be seen.
class PairingSpinner final : public QWidget, public SurfacePresenceListener {
  public:
    // The timer is only prepared here; showing the widget or a presence change starts it. Twelve
    // steps of 30 degrees at 80 ms make one turn in 960 ms.
    explicit PairingSpinner(QWidget* parent) : QWidget(parent) {
        timer_.setInterval(kSpinnerIntervalMs);
        QObject::connect(&timer_, &QTimer::timeout, this, [this] {
            // The remainder keeps the angle in 0 to 330: after 330 comes 360 % 360 = 0, so the
            // value never grows with running time.
            angle_ = (angle_ + 30) % 360;
            update();
        });
    }

    void SurfacePresenceChanged(bool present) override {
        // The window can become visible while the waiting row is hidden, so presence alone is not
        // enough to start the timer; without the second check it would run for a widget nobody
        // sees.
        if (present && isVisible())
            timer_.start();
        else
            timer_.stop();
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        // The drawing is laid out on a grid of 16 units and scaled by the real width: at 32 pixels
        // one unit is 2 pixels, the pen is 4 wide and the arc's box runs from 4 to 28.
        const double u = width() / 16.0;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(QBrush(palette().color(QPalette::WindowText)), 2.0 * u, Qt::SolidLine,
                            Qt::RoundCap, Qt::BevelJoin));
        // Qt measures arc angles in sixteenths of a degree, counter-clockwise. The negative start
        // makes the spinner turn clockwise (30 degrees gives -480), and 4320 / 16 leaves an arc of
        // 270 degrees with a quarter open.
        painter.drawArc(QRectF(2.0 * u, 2.0 * u, 12.0 * u, 12.0 * u), -16 * angle_, 4320);
    }
    void showEvent(QShowEvent* event) override {
        timer_.start();
        QWidget::showEvent(event);
    }
    void hideEvent(QHideEvent* event) override {
        // Hiding the waiting row also hides this child, so ApplyPairing stops the animation just
        // by switching the row's visibility.
        timer_.stop();
        QWidget::hideEvent(event);
    }

  private:
    QTimer timer_;
    int angle_ = 0;
};

// The faint blue ground behind a pending pairing request.
class PendingWash final : public QWidget {
  public:
    using QWidget::QWidget;

  protected:
    void paintEvent(QPaintEvent*) override {
        const int mode = CurrentDesignMetrics().displayMode;
        // The blue is adapted when a high contrast palette is active or the display mode lies in 2
        // to 6; in other modes it is used unchanged.
        const bool adjust = CurrentHighContrastPalette().active || (mode >= 2 && mode <= 6);
        QColor fill = adjust ? AdjustColorForDisplay(kPendingBlue) : kPendingBlue;
        // The opacity is set after the colour has been chosen, so an adapted blue is drawn at the
        // same 10 percent as the plain one.
        fill.setAlphaF(0.1f);
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(fill);
        painter.drawRoundedRect(QRectF(0, 0, width(), height()), 7, 7, Qt::AbsoluteSize);
    }
};

// Takes every row out of a list's grid. Widgets are hidden and deleted later: the clicked
// button of a row may be the one whose signal is running.
void ClearCardGrid(QGridLayout* grid) {
    // takeAt hands over ownership of the layout item, which is deleted below at once, but the
    // widget remains a child of the cell. It is hidden first because otherwise it would stay on
    // screen at its old place until the event loop deletes it.
    while (QLayoutItem* item = grid->takeAt(0)) {
        if (QWidget* widget = item->widget()) {
            widget->hide();
            widget->deleteLater();
        }
        delete item;
    }
    // Column stretch belongs to the grid and survives the removal of its items. Without the reset,
    // a stretch left from a filled list would still shape the single line shown for an empty one.
    for (int column = 0; column < grid->columnCount(); ++column) grid->setColumnStretch(column, 0);
}

// The grid is installed on the cell itself, so parentWidget() later returns that cell; the Apply
// methods rely on this to find the parent for new rows.
QGridLayout* MakeCardSubGrid(QWidget* cell) {
    auto* grid = new QGridLayout(cell);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(4);
    return grid;
}

// Calls a callback if one is set and ignores an empty one. The handlers in this file make it their
// last step and do not touch the card afterwards, because the callback may have changed it; new
// handlers should keep to that.
template <typename Callback, typename... Args>
void RaiseCallback(const Callback& callback, Args&&... args) {
    // Copied first: the owner may replace the card's state, or more, from inside.
    const Callback copy = callback;
    if (copy) copy(std::forward<Args>(args)...);
}

}  // namespace

// Holds the card's widgets and what was last drawn in its lists. The raw pointers own nothing: the
// widgets and the timer belong to the Qt parent tree under the card. Build must run before Apply,
// since Apply uses these pointers without checking them.
struct RemoteConnectionsCard::Impl {
    RemoteCardCallbacks callbacks;
    // Parent of the top-level widgets and also the context object of the signal connections, so Qt
    // drops those connections when the card is destroyed.
    RemoteConnectionsCard* card = nullptr;
    LinuxSwitch* allowSwitch = nullptr;
    QLabel* explanation = nullptr;
    QWidget* details = nullptr;
    QWidget* pairRow = nullptr;
    QWidget* waitingRow = nullptr;
    QLabel* countdown = nullptr;
    QWidget* pendingPanel = nullptr;
    QLabel* pendingHeadline = nullptr;
    QLabel* pairingCode = nullptr;
    QLabel* pendingAddress = nullptr;
    QLabel* statusLabel = nullptr;
    QPushButton* resetButton = nullptr;
    QLabel* addressHeading = nullptr;
    QGridLayout* addressGrid = nullptr;
    QGridLayout* pairedGrid = nullptr;
    QPushButton* forgetAllButton = nullptr;
    QGridLayout* connectedGrid = nullptr;
    QLabel* refusal = nullptr;
    QLabel* saveFailure = nullptr;
    QLabel* avahiNotice = nullptr;
    QTimer* countdownTimer = nullptr;
    // True only while Apply sets the switch, so that the toggled handler can tell an applied state
    // from a click by the user.
    bool applying = false;
    // In these three caches an unset optional means the list was never drawn, while an empty
    // vector means its empty message is on screen. The first Apply with remote connections on
    // therefore draws even an empty list.
    std::optional<std::vector<RemoteAddressRow>> shownAddresses;
    // Flattened rows with three texts for each phone: its id, its name and its last-seen text.
    std::optional<std::vector<QString>> shownPaired;
    std::optional<std::vector<ViewerEntry>> shownViewers;

    void Build();
    void BuildPairRow(QVBoxLayout* layout);
    void BuildWaitingRow(QVBoxLayout* layout);
    void BuildPendingPanel(QVBoxLayout* layout);
    void BuildDetailsGrid(QVBoxLayout* layout);
    void Apply(const RemoteCardState& state);
    void ApplyPairing(const RemoteCardState& state);
    void ApplyStatus(const ServerStatus& status);
    void ApplyAddresses(const std::vector<RemoteAddressRow>& rows);
    void ApplyPairedPhones(const RemoteCardState& state);
    void ApplyConnectedPhones(const std::vector<ViewerEntry>& viewers);
    void ConfirmResetIdentity();
};

// Creates the fixed widgets in the order they appear from top to bottom. Everything that depends
// on state, including the visibility of the warnings, is left for the Apply call that the
// constructor makes next.
void RemoteConnectionsCard::Impl::Build() {
    auto* layout = MarginlessBox<QVBoxLayout>(card, 8);
    allowSwitch = new LinuxSwitch(
        QCoreApplication::translate("RemoteSettings", "Allow Remote Connections"), card);
    layout->addWidget(allowSwitch);
    explanation = MakeSmallSecondaryLabel(QString(), card);
    layout->addWidget(explanation);
    // Everything below the switch and its explanation sits in this one container, so Apply can
    // hide it with a single call when remote connections are off.
    details = new QWidget(card);
    layout->addWidget(details);

    auto* detailsLayout = new QVBoxLayout(details);
    detailsLayout->setContentsMargins(0, 4, 0, 0);
    detailsLayout->setSpacing(10);
    auto* divider = new QFrame(details);
    divider->setObjectName(QStringLiteral("Divider"));
    divider->setFrameShape(QFrame::HLine);
    detailsLayout->addWidget(divider);
    BuildPairRow(detailsLayout);
    BuildWaitingRow(detailsLayout);
    BuildPendingPanel(detailsLayout);
    BuildDetailsGrid(detailsLayout);
    saveFailure = MakeSmallSecondaryLabel(
        QCoreApplication::translate("RemoteSettings", "The pairing data could not be saved."),
        details);
    ApplyWarningTint(saveFailure);
    detailsLayout->addWidget(saveFailure);
    avahiNotice = MakeSmallSecondaryLabel(
        QCoreApplication::translate(
            "RemoteSettings",
            "Phones cannot discover this computer because the Avahi service is not running. "
            "Type the address shown above on the phone instead."),
        details);
    ApplyWarningTint(avahiNotice);
    detailsLayout->addWidget(avahiNotice);
    detailsLayout->addWidget(MakeSmallSecondaryLabel(
        QCoreApplication::translate(
            "RemoteSettings",
            "Pairing is confirmed by comparing a code shown on both screens, so nothing "
            "secret crosses the network. Everything after that is encrypted to the phone "
            "that paired."),
        details));

    countdownTimer = new QTimer(card);
    countdownTimer->setInterval(kCountdownIntervalMs);
    // The tick does not count anything down. It asks the owner for fresh data, and the seconds on
    // screen come from pairingSecondsRemaining in the state applied next, so the display cannot
    // drift from the owner's clock.
    QObject::connect(countdownTimer, &QTimer::timeout, card,
                     [this] { RaiseCallback(callbacks.refresh); });
    QObject::connect(allowSwitch, &QAbstractButton::toggled, card, [this](bool on) {
        // QAbstractButton emits toggled for setChecked as well as for clicks. Without this test,
        // applying a state that flips the switch would be reported back as a request by the user.
        if (!applying) RaiseCallback(callbacks.allowToggled, on);
    });
}

void RemoteConnectionsCard::Impl::BuildPairRow(QVBoxLayout* layout) {
    pairRow = new QWidget(details);
    auto* row = MarginlessBox<QHBoxLayout>(pairRow, 10);
    auto* pairButton =
        new QPushButton(QCoreApplication::translate("RemoteSettings", "Pair a Phone…"), pairRow);
    pairButton->setObjectName(QStringLiteral("RemotePairButton"));
    // Aligned to the top so the button keeps its own height beside an explanation that may wrap
    // over several lines; the stretch of 1 below gives that text the remaining width.
    row->addWidget(pairButton, 0, Qt::AlignTop);
    row->addWidget(
        MakeSmallSecondaryLabel(QCoreApplication::translate(
                                    "RemoteSettings",
                                    "Opens a three-minute window. Only during it can a new phone "
                                    "pair, and only during it does this computer make itself "
                                    "visible to phones on the network."),
                                pairRow),
        1);
    QObject::connect(pairButton, &QPushButton::clicked, card,
                     [this] { RaiseCallback(callbacks.pair); });
    layout->addWidget(pairRow);
}

void RemoteConnectionsCard::Impl::BuildWaitingRow(QVBoxLayout* layout) {
    waitingRow = new QWidget(details);
    auto* row = MarginlessBox<QHBoxLayout>(waitingRow, 10);
    auto* spinner = new PairingSpinner(waitingRow);
    SetDesignGeometry(spinner, 4, kSpinnerDesignSize);
    SetDesignGeometry(spinner, 5, kSpinnerDesignSize);
    row->addWidget(spinner);
    countdown = MakeWrappedLabel(QString(), waitingRow);
    // The helper is used here for its plain text format; wrapping is turned off so the countdown
    // stays on one line between the spinner and the button.
    countdown->setWordWrap(false);
    row->addWidget(countdown);
    auto* cancel =
        new QPushButton(QCoreApplication::translate("RemoteSettings", "Cancel"), waitingRow);
    row->addWidget(cancel);
    row->addStretch(1);
    QObject::connect(cancel, &QPushButton::clicked, card,
                     [this] { RaiseCallback(callbacks.cancelPairing); });
    layout->addWidget(waitingRow);
}

void RemoteConnectionsCard::Impl::BuildPendingPanel(QVBoxLayout* layout) {
    pendingPanel = new PendingWash(details);
    auto* panel = new QVBoxLayout(pendingPanel);
    panel->setContentsMargins(10, 10, 10, 10);
    panel->setSpacing(8);
    pendingHeadline = MakeWrappedLabel(QString(), pendingPanel);
    pendingHeadline->setObjectName(QStringLiteral("RemotePendingHeadline"));
    QFont headlineFont = pendingHeadline->font();
    headlineFont.setWeight(QFont::Bold);
    // The offset of 0 leaves the size at the body size but still records the property, so this
    // headline can follow a later change of text size like the smaller labels.
    SetCardRelativeFont(pendingHeadline, headlineFont, 0.0);
    panel->addWidget(pendingHeadline);
    panel->addWidget(MakeSmallSecondaryLabel(
        QCoreApplication::translate(
            "RemoteSettings",
            "Check that this code is the one on the phone, then confirm. If they differ, "
            "something else is on the line — do not confirm."),
        pendingPanel));
    pairingCode = MakeWrappedLabel(QString(), pendingPanel);
    pairingCode->setObjectName(QStringLiteral("RemotePairingCode"));
    QFont codeFont = FixedPitchFont();
    codeFont.setWeight(QFont::DemiBold);
    codeFont.setLetterSpacing(QFont::AbsoluteSpacing, 6.0);
    // The property keeps the unscaled size while the font gets the scaled one: at a scale of 2 the
    // property stays 22.5 and the font is set to 45 points. Storing the scaled value would apply
    // the scale twice when the size is worked out again.
    pairingCode->setProperty("kavoDesignPointSize", kPairingCodePoints);
    codeFont.setPointSizeF(kPairingCodePoints * CurrentDesignMetrics().uiScale);
    pairingCode->setFont(codeFont);
    pairingCode->setTextInteractionFlags(Qt::TextSelectableByMouse);
    panel->addWidget(pairingCode);
    auto* buttons = new QHBoxLayout();
    buttons->setSpacing(10);
    auto* match = new QPushButton(
        QCoreApplication::translate("RemoteSettings", "They match — pair"), pendingPanel);
    match->setDefault(true);
    auto* differ = new QPushButton(
        QCoreApplication::translate("RemoteSettings", "They do not match"), pendingPanel);
    pendingAddress = MakeSmallSecondaryLabel(QString(), pendingPanel);
    pendingAddress->setWordWrap(false);
    buttons->addWidget(match);
    buttons->addWidget(differ);
    buttons->addWidget(pendingAddress);
    buttons->addStretch(1);
    panel->addLayout(buttons);
    // Both answers are only reported. The panel stays as it is until a state without a pending
    // request is applied.
    QObject::connect(match, &QPushButton::clicked, card,
                     [this] { RaiseCallback(callbacks.confirmPairing); });
    QObject::connect(differ, &QPushButton::clicked, card,
                     [this] { RaiseCallback(callbacks.denyPairing); });
    layout->addWidget(pendingPanel);
}

// Lays out headings in column 0 and values in column 1, which takes all the spare width. Rows 3
// and 5 have no heading: the button to forget all phones stands under the paired list, and the
// refusal under the connected list.
void RemoteConnectionsCard::Impl::BuildDetailsGrid(QVBoxLayout* layout) {
    auto* grid = new QGridLayout();
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(8);
    grid->setColumnStretch(1, 1);
    // Returns the label so that a caller may keep it. Only the address heading is kept, because
    // its text switches between singular and plural.
    const auto heading = [this, grid](const QString& text, int row) {
        QLabel* label = MakeSecondaryLabel(text, details);
        label->setWordWrap(false);
        grid->addWidget(label, row, 0, Qt::AlignRight | Qt::AlignTop);
        return label;
    };
    const auto listCell = [this, grid](int row) {
        auto* cell = new QWidget(details);
        grid->addWidget(cell, row, 1);
        return MakeCardSubGrid(cell);
    };

    heading(QCoreApplication::translate("RemoteSettings", "Status"), 0);
    auto* statusCell = new QWidget(details);
    auto* statusColumn = MarginlessBox<QVBoxLayout>(statusCell, 6);
    statusLabel = MakeWrappedLabel(QString(), statusCell);
    statusLabel->setObjectName(QStringLiteral("RemoteStatus"));
    statusColumn->addWidget(statusLabel);
    resetButton = new QPushButton(QCoreApplication::translate("RemoteSettings", "Reset Identity…"),
                                  statusCell);
    resetButton->setObjectName(QStringLiteral("RemoteResetIdentityButton"));
    statusColumn->addWidget(resetButton, 0, Qt::AlignLeft);
    grid->addWidget(statusCell, 0, 1);
    QObject::connect(resetButton, &QPushButton::clicked, card, [this] { ConfirmResetIdentity(); });

    addressHeading = heading(QCoreApplication::translate("RemoteSettings", "Addresses"), 1);
    addressGrid = listCell(1);
    heading(QCoreApplication::translate("RemoteSettings", "Paired phones"), 2);
    pairedGrid = listCell(2);
    forgetAllButton =
        new QPushButton(QCoreApplication::translate("RemoteSettings", "Forget All"), details);
    grid->addWidget(forgetAllButton, 3, 1, Qt::AlignLeft);
    QObject::connect(forgetAllButton, &QPushButton::clicked, card,
                     [this] { RaiseCallback(callbacks.forgetAll); });
    heading(QCoreApplication::translate("RemoteSettings", "Connected"), 4);
    connectedGrid = listCell(4);
    refusal = MakeSmallSecondaryLabel(QString(), details);
    ApplyWarningTint(refusal);
    // The name must be set after ApplyWarningTint, which clears the object name.
    refusal->setObjectName(QStringLiteral("RemoteRefusal"));
    grid->addWidget(refusal, 5, 1);
    layout->addLayout(grid);
}

void RemoteConnectionsCard::Impl::Apply(const RemoteCardState& state) {
    // The toggled signal runs inside setChecked, so the flag needs to be up only around that one
    // call.
    applying = true;
    allowSwitch->setChecked(state.IsRemoteOn());
    applying = false;
    // Set before the early return below, so the explanation is also present while remote
    // connections are off.
    explanation->setText(RemoteExplanationText());
    details->setVisible(state.IsRemoteOn());
    // With remote connections off the details are hidden, so nothing in them is updated. The lists
    // keep their old rows and caches; the next state that is on compares against them and rebuilds
    // only what differs.
    if (!state.IsRemoteOn()) {
        countdownTimer->stop();
        return;
    }
    if (state.status.pairingOpen) {
        // A running timer keeps its phase, so the countdown ticks evenly.
        if (!countdownTimer->isActive()) countdownTimer->start();
    } else {
        countdownTimer->stop();
    }
    ApplyPairing(state);
    ApplyStatus(state.status);
    ApplyAddresses(state.addresses);
    ApplyPairedPhones(state);
    ApplyConnectedPhones(state.status.viewers);
    saveFailure->setVisible(state.status.saveFailed);
    avahiNotice->setVisible(state.avahiUnavailable);
}

// Shows exactly one of the three pairing rows, chosen by RemotePairingPhase: the button to start,
// the countdown, or the code to compare.
void RemoteConnectionsCard::Impl::ApplyPairing(const RemoteCardState& state) {
    const int phase = RemotePairingPhase(state.status);
    pairRow->setVisible(phase == 0);
    waitingRow->setVisible(phase == 1);
    pendingPanel->setVisible(phase == 2);
    countdown->setText(PairingCountdownText(state.pairingSecondsRemaining));
    // Without a pending request the panel's labels keep their last texts; that has no visible
    // effect because phase 2, the only one that shows the panel, requires a request.
    if (const auto& pending = state.status.pendingPairing) {
        pendingHeadline->setText(PairRequestHeadline(pending->deviceName));
        pairingCode->setText(CardUtf8(core::remote::FormatPairingCode(pending->code)));
        pendingAddress->setText(CardUtf8(pending->peerAddress));
    }
}

void RemoteConnectionsCard::Impl::ApplyStatus(const ServerStatus& status) {
    statusLabel->setText(RemoteStatusText(status));
    if (status.state == ListenerState::Listening) {
        SetCardTint(statusLabel, kListeningGreen);
    } else if (status.state == ListenerState::Failed) {
        SetCardTint(statusLabel, kWarningOrange);
    } else {
        // The label is reused for all states, so a tint from an earlier listening or failed state
        // has to be removed. Setting an invalid QVariant deletes the dynamic property, and the
        // empty style sheet gives the label back its inherited colour.
        statusLabel->setProperty("kavoDisplayTint", QVariant());
        statusLabel->setStyleSheet(QString());
    }
    resetButton->setVisible(RemoteStatusOffersReset(status));
    refusal->setVisible(status.refusal.has_value());
    refusal->setText(status.refusal ? RemoteRefusalText(*status.refusal) : QString());
}

void RemoteConnectionsCard::Impl::ApplyAddresses(const std::vector<RemoteAddressRow>& rows) {
    // Singular only for exactly one row; an empty list keeps the plural heading above its message.
    addressHeading->setText(rows.size() == 1
                                ? QCoreApplication::translate("RemoteSettings", "Address")
                                : QCoreApplication::translate("RemoteSettings", "Addresses"));
    // Apply can run every second while pairing is open. Leaving equal rows alone keeps an address
    // the user is selecting with the mouse from being replaced in the middle of it.
    if (shownAddresses && *shownAddresses == rows) return;
    shownAddresses = rows;
    ClearCardGrid(addressGrid);
    QWidget* cell = addressGrid->parentWidget();
    if (rows.empty()) {
        QLabel* none = MakeSmallSecondaryLabel(
            QCoreApplication::translate(
                "RemoteSettings", "No network address found. Connect this computer to a network."),
            cell);
        ApplyWarningTint(none);
        addressGrid->addWidget(none, 0, 0);
        return;
    }
    for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
        QLabel* address = MakeWrappedLabel(rows[row].address, cell);
        address->setWordWrap(false);
        SetCardRelativeFont(address, FixedPitchFont(), -1.0);
        address->setTextInteractionFlags(Qt::TextSelectableByMouse);
        addressGrid->addWidget(address, row, 0);
        addressGrid->addWidget(MakeSmallSecondaryLabel(rows[row].interfaceName, cell), row, 1);
    }
    // Column 2 holds no widget and takes the spare width, which keeps the address and the
    // interface name together at the left.
    addressGrid->setColumnStretch(2, 1);
}

void RemoteConnectionsCard::Impl::ApplyPairedPhones(const RemoteCardState& state) {
    const auto& devices = state.status.pairedDevices;
    // With a single phone the button would do the same as the one in its row, so it appears from
    // two phones on.
    forgetAllButton->setVisible(devices.size() >= 2);
    // The finished texts are compared, not the times, so the rows are rebuilt only when something
    // visible changes: 61 and 90 seconds both read "seen 1m ago", while 120 seconds gives a new
    // text. The id is included so that another phone with the same name still rebuilds the row and
    // its button.
    std::vector<QString> texts;
    texts.reserve(devices.size() * 3);
    for (const auto& device : devices) {
        texts.push_back(CardUtf8(device.id));
        texts.push_back(CardUtf8(device.name));
        texts.push_back(LastSeenText(device.lastSeen, state.now));
    }
    if (shownPaired && *shownPaired == texts) return;
    ClearCardGrid(pairedGrid);
    QWidget* cell = pairedGrid->parentWidget();
    if (devices.empty()) {
        pairedGrid->addWidget(
            MakeSecondaryLabel(QCoreApplication::translate("RemoteSettings", "None yet."), cell), 0,
            0);
        // Here texts is empty, but storing it marks the empty message as drawn, so the next state
        // without phones returns early.
        shownPaired = std::move(texts);
        return;
    }
    for (int row = 0; row < static_cast<int>(devices.size()); ++row) {
        // Each phone takes three entries, so row 2 has its id at 6, its name at 7 and its
        // last-seen text at 8.
        pairedGrid->addWidget(MakeWrappedLabel(texts[row * 3 + 1], cell), row, 0);
        pairedGrid->addWidget(MakeSmallSecondaryLabel(texts[row * 3 + 2], cell), row, 1);
        auto* forget =
            new QPushButton(QCoreApplication::translate("RemoteSettings", "Forget"), cell);
        forget->setToolTip(QCoreApplication::translate(
            "RemoteSettings", "Stops this phone connecting until it is paired again."));
        pairedGrid->addWidget(forget, row, 2, Qt::AlignLeft);
        // The id is copied into the handler because the device list belongs to the state being
        // applied and may be gone by the time of the click.
        QObject::connect(forget, &QPushButton::clicked, card,
                         [this, id = devices[row].id] { RaiseCallback(callbacks.forget, id); });
    }
    pairedGrid->setColumnStretch(3, 1);
    shownPaired = std::move(texts);
}

void RemoteConnectionsCard::Impl::ApplyConnectedPhones(const std::vector<ViewerEntry>& viewers) {
    // An early return also keeps the buttons in place: a rebuild between the press and the release
    // of the mouse would hide the button and lose the click.
    if (shownViewers && *shownViewers == viewers) return;
    shownViewers = viewers;
    ClearCardGrid(connectedGrid);
    QWidget* cell = connectedGrid->parentWidget();
    if (viewers.empty()) {
        connectedGrid->addWidget(
            MakeSecondaryLabel(
                QCoreApplication::translate("RemoteSettings", "No phone is watching."), cell),
            0, 0);
        return;
    }
    for (int row = 0; row < static_cast<int>(viewers.size()); ++row) {
        const ViewerEntry& viewer = viewers[row];
        connectedGrid->addWidget(MakeWrappedLabel(CardUtf8(viewer.deviceName), cell), row, 0);
        QLabel* address = MakeSecondaryLabel(CardUtf8(viewer.peerAddress), cell);
        SetCardRelativeFont(address, FixedPitchFont(), -2.0);
        connectedGrid->addWidget(address, row, 1);
        auto* disconnect =
            new QPushButton(QCoreApplication::translate("RemoteSettings", "Disconnect"), cell);
        // The qt tag makes the tool tip rich text, which Qt wraps when it is long. The whole
        // sentence is escaped because it contains the phone's name: a name such as <b> becomes
        // &lt;b&gt; and is shown as typed.
        disconnect->setToolTip(QStringLiteral("<qt>%1</qt>")
                                   .arg(DisconnectToolTipText(viewer.deviceName).toHtmlEscaped()));
        connectedGrid->addWidget(disconnect, row, 2, Qt::AlignLeft);
        // Captures the connection's id by value, not the viewer reference, which points into the
        // applied state. The click is thus tied to this session and not to the phone's name.
        QObject::connect(disconnect, &QPushButton::clicked, card, [this, id = viewer.connection] {
            RaiseCallback(callbacks.disconnect, id);
        });
    }
    connectedGrid->setColumnStretch(3, 1);
}

// Asks before raising resetIdentity, since the reset removes every pairing. The box runs its own
// event loop in exec, so timers go on and new states can be applied while the question is open.
void RemoteConnectionsCard::Impl::ConfirmResetIdentity() {
    QMessageBox box(QMessageBox::Warning, RemoteConnectionsTitle(),
                    QCoreApplication::translate("RemoteSettings", "Reset the remote identity?"),
                    QMessageBox::NoButton, details);
    box.setInformativeText(QCoreApplication::translate(
        "RemoteSettings",
        "The saved identity cannot be read, so no phone can connect. Resetting it "
        "creates a new identity and removes every paired phone. Each phone must be "
        "paired again."));
    QPushButton* reset =
        box.addButton(QCoreApplication::translate("RemoteSettings", "Reset Identity"),
                      QMessageBox::DestructiveRole);
    QPushButton* cancel = box.addButton(QCoreApplication::translate("RemoteSettings", "Cancel"),
                                        QMessageBox::RejectRole);
    // Cancel is both the default and the escape button, so pressing Enter or Escape, or closing
    // the box, leaves the identity alone. Only a click on the reset button passes the comparison
    // below.
    box.setDefaultButton(cancel);
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == reset) RaiseCallback(callbacks.resetIdentity);
}

RemoteConnectionsCard::RemoteConnectionsCard(RemoteCardCallbacks callbacks, QWidget* parent)
    : QWidget(parent), impl_(std::make_unique<Impl>()) {
    // The order matters: Build uses the card pointer as parent and connection context, and Apply
    // needs the widgets that Build creates. Applying a default state gives the card a consistent
    // look before the owner supplies a real one.
    impl_->callbacks = std::move(callbacks);
    impl_->card = this;
    impl_->Build();
    impl_->Apply(RemoteCardState{});
}

// Defined here, where Impl is a complete type, because the unique_ptr needs that to delete it.
RemoteConnectionsCard::~RemoteConnectionsCard() = default;

void RemoteConnectionsCard::ApplyState(const RemoteCardState& state) { impl_->Apply(state); }

QAbstractButton* RemoteConnectionsCard::AllowSwitch() const { return impl_->allowSwitch; }

void RemoteConnectionsCard::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The data may have aged while the card was hidden, and the countdown timer runs only during
    // pairing, so each showing asks the owner for a new state.
    RaiseCallback(impl_->callbacks.refresh);
}

QString RemoteConnectionsTitle() {
    return QCoreApplication::translate("RemoteSettings", "Remote connections");
}

// The listener state decides first; the problem is read only for a failed listener, so a problem
// value left beside another state does not reach the text.
QString RemoteStatusText(const ServerStatus& status) {
    const QString port = QString::number(status.port);
    if (status.state == ListenerState::Listening)
        return QCoreApplication::translate("RemoteSettings", "Listening on port %1").arg(port);
    if (status.state != ListenerState::Failed)
        return QCoreApplication::translate("RemoteSettings", "Not listening");
    switch (status.problem) {
        case ServerProblem::IdentityUnreadable:
            return QCoreApplication::translate("RemoteSettings",
                                               "The saved remote identity is unreadable.");
        case ServerProblem::StoreUnreadable:
            return QCoreApplication::translate(
                "RemoteSettings",
                "The saved pairing data could not be read. Remote connections were not started.");
        case ServerProblem::StateNotSaved:
            return QCoreApplication::translate(
                "RemoteSettings",
                "The pairing data could not be saved. Remote connections were not started.");
        case ServerProblem::ResetFailed:
            return QCoreApplication::translate("RemoteSettings",
                                               "The saved remote identity could not be reset.");
        case ServerProblem::PortInUse:
            return QCoreApplication::translate(
                       "RemoteSettings",
                       "Port %1 is already in use. Another copy of Task Manager KAVO may be "
                       "running.")
                .arg(port);
        case ServerProblem::ListenDenied:
            return QCoreApplication::translate("RemoteSettings",
                                               "The system did not allow listening on port %1.")
                .arg(port);
        case ServerProblem::ListenFailed:
            // Both values go into one arg call, which replaces the markers in a single pass. With
            // two chained calls, a %2 inside the first inserted text would be taken for a marker.
            return QCoreApplication::translate("RemoteSettings",
                                               "Remote connections could not listen on port %1: %2")
                .arg(port, CardUtf8(status.detail));
        // A failure whose problem has no text of its own falls back to the neutral wording.
        default:
            return QCoreApplication::translate("RemoteSettings", "Not listening");
    }
}

QString RemoteRefusalText(const core::remote::RefusalNotice& refusal) {
    const QString peer = CardUtf8(refusal.peerAddress);
    switch (refusal.cause) {
        case core::remote::RefusalCause::notAdmitted:
            return QCoreApplication::translate(
                       "RemoteSettings",
                       "Refused a connection from %1: only local networks and your own tailnet "
                       "are accepted.")
                .arg(peer);
        case core::remote::RefusalCause::tooManyConnections:
            return QCoreApplication::translate(
                       "RemoteSettings",
                       "Refused a connection from %1: too many connections are already open.")
                .arg(peer);
        case core::remote::RefusalCause::tooManyFromAddress:
            return QCoreApplication::translate(
                       "RemoteSettings",
                       "Refused a connection from %1: too many connections from one address.")
                .arg(peer);
    }
    // Reached only for a value outside the three causes above; the result is then an empty string.
    return {};
}

QString RemoteExplanationText() {
    return QCoreApplication::translate(
        "RemoteSettings",
        "Lets the Task Manager KAVO app on an iPhone show this computer's Summary and "
        "Performance pages. Press Pair a Phone… below, then check that both screens show the "
        "same six characters. Both devices must be on the same network.");
}

// Both times are in seconds on the same clock. The units change at 60, 3600 and 86400 seconds: 59
// gives "just now", 60 gives 1m, 3599 gives 59m, 3600 gives 1h and 86400 gives 1d.
QString LastSeenText(std::optional<double> lastSeen, double now) {
    if (!lastSeen) return QCoreApplication::translate("RemoteSettings", "not seen yet");
    const double elapsed = now - *lastSeen;
    // Also a clock that went back, or a value that is not a number.
    if (!(elapsed > 0.0) || elapsed < 60.0)
        return QCoreApplication::translate("RemoteSettings", "seen just now");
    // Held below the integer limit, so a date from far away cannot overflow the conversion.
    const auto whole = [](double value) {
        // The conversion cuts off the fraction, so 119 seconds, or 1.98 minutes, reads 1m. The
        // limit of 9.0e18 lies just under the largest qint64, about 9.22e18.
        return QString::number(static_cast<qint64>(std::min(value, 9.0e18)));
    };
    if (elapsed < 3600.0)
        return QCoreApplication::translate("RemoteSettings", "seen %1m ago")
            .arg(whole(elapsed / 60.0));
    if (elapsed < 86400.0)
        return QCoreApplication::translate("RemoteSettings", "seen %1h ago")
            .arg(whole(elapsed / 3600.0));
    return QCoreApplication::translate("RemoteSettings", "seen %1d ago")
        .arg(whole(elapsed / 86400.0));
}

QString PairRequestHeadline(const std::string& name) {
    return QCoreApplication::translate("RemoteSettings", "%1 wants to pair").arg(CardUtf8(name));
}

QString PairingCountdownText(std::int64_t seconds) {
    return QCoreApplication::translate("RemoteSettings", "Waiting for a phone… %1s")
        .arg(QString::number(seconds));
}

// Returns the name unescaped; a caller that places the sentence in rich text has to escape it, as
// ApplyConnectedPhones does.
QString DisconnectToolTipText(const std::string& name) {
    return QCoreApplication::translate("RemoteSettings",
                                       "Ends this session now. %1 stays paired and can reconnect.")
        .arg(CardUtf8(name));
}

// A pending request wins over the open window: 2 shows the code to compare, 1 the countdown and 0
// the button to start. The numbers must match the tests in ApplyPairing.
int RemotePairingPhase(const ServerStatus& status) {
    if (status.pendingPairing) return 2;
    return status.pairingOpen ? 1 : 0;
}

// Offers the reset only for a failed listener with an unreadable identity or a failed reset; the
// second case keeps the button there for another try. Other failures, such as a port in use, do
// not offer to discard the pairings.
bool RemoteStatusOffersReset(const ServerStatus& status) {
    return status.state == ListenerState::Failed &&
           (status.problem == ServerProblem::IdentityUnreadable ||
            status.problem == ServerProblem::ResetFailed);
}

}  // namespace kavo::host::linux_client
