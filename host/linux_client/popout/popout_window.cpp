#include "host/linux_client/popout/popout_window.h"

#include <QActionGroup>
#include <QApplication>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMoveEvent>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <cmath>

#include "host/linux_client/popout/popout_frame_painter.h"
#include "host/linux_client/popout/popout_pointer.h"
#include "host/linux_client/popout/popout_skin_meter.h"
#include "host/linux_client/popout/popout_surfaces.h"
#include "host/linux_client/widgets/application_font.h"
#include "host/linux_client/widgets/design_geometry.h"
#include "host/linux_client/widgets/design_metrics.h"
#include "host/linux_client/widgets/design_scaling.h"
#include "host/linux_client/widgets/display_color.h"
#include "host/linux_client/widgets/fade_steps.h"
#include "host/linux_client/widgets/store_if_changed.h"

namespace kavo::host::linux_client {
namespace {

constexpr int kBaseWidth = 289;
constexpr int kResizableMinimumWidth = 146;
constexpr int kSettleMs = 250;
constexpr int kFastestAnimationMs = 33;

// The placement entries of the popout's menu, in menu order; Off is the close button.
struct PopoutPlacement {
    PopoutMode mode;
    const char* text;
    const char* toolTip;
};
constexpr PopoutPlacement kPopoutPlacements[] = {
    {PopoutMode::Topmost, QT_TRANSLATE_NOOP("PopoutMode", "Topmost"),
     QT_TRANSLATE_NOOP("PopoutMode", "Keep the popout above every other window")},
    {PopoutMode::Floating, QT_TRANSLATE_NOOP("PopoutMode", "Floating"),
     QT_TRANSLATE_NOOP("PopoutMode", "Show the popout as an ordinary floating window")},
    {PopoutMode::Desktop, QT_TRANSLATE_NOOP("PopoutMode", "Desktop"),
     QT_TRANSLATE_NOOP("PopoutMode", "Park the popout on the desktop, behind every window")},
};

int Ceil(double value) { return int(std::ceil(value)); }

int Scaled(int designPixels) {
    return int(std::lround(designPixels * CurrentDesignMetrics().uiScale));
}

std::int64_t SteadyMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

}  // namespace

PopoutWindow::PopoutWindow(LinuxPopoutSkin skin, std::vector<PopoutSkinChoice> skinChoices)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint),
      skin_(std::move(skin)),
      skinChoices_(std::move(skinChoices)) {
    painter_ = std::make_unique<PopoutFramePainter>(&skin_);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_AlwaysShowToolTips);
    setWindowTitle(QWidget::tr("KAVO Popout"));

    QFont font = SystemFontAtApplicationSize();
    setProperty("kavoBodyRelativePoints", 0.0);
    font.setPointSizeF((CurrentDesignMetrics().basePointSize + 0) * CurrentDesignMetrics().uiScale);
    setFont(font);
    setMouseTracking(true);

    const core::PopoutSkin& description = skin_.skin;
    resizable_ = description.id == kDefaultPopoutSkinId;
    processRowCount_ = description.id == "com.kavo.heritage" ? 10 : 5;
    visibleProcessRows_ = processRowCount_;

    const int width = FixedWidth();
    if (resizable_) {
        SetDesignGeometry(this, 0, kResizableMinimumWidth);
    } else {
        setFixedWidth(width);
    }

    pointer_ = std::make_unique<PopoutPointer>(
        this, PopoutPointerLinks{
                  .startSystemResize =
                      [this](Qt::Edges edges) {
                          QWindow* window = windowHandle();
                          return window &&
                                 (seams_.startSystemResize ? seams_.startSystemResize(window, edges)
                                                           : window->startSystemResize(edges));
                      },
                  // Wayland lets no client place its own window: the compositor moves it.
                  .startSystemMove =
                      [this] {
                          QWindow* window = windowHandle();
                          return PlatformName().startsWith(QLatin1String("wayland"),
                                                           Qt::CaseInsensitive) &&
                                 window &&
                                 (seams_.startSystemMove ? seams_.startSystemMove(window)
                                                         : window->startSystemMove());
                      },
                  .resizable = [this] { return resizable_; },
                  .heightForWidth = [this](int w) { return HeightForWidth(w); },
                  .moveTo = [this](QPoint position) { SetPosition(position); },
                  .resizeTo =
                      [this](const QRect& r) {
                          setGeometry(r);
                          rememberedPosition_ = r.topLeft();
                      },
                  .resizeBegun = [this] { sizeRestored_ = true; },
                  .resizeEnded =
                      [this] {
                          if (placementChanged) placementChanged();
                          settleTimer_.start();
                      },
                  .dragEnded =
                      [this] {
                          if (placementChanged) placementChanged();
                      },
              });

    // The band of GlowBand() pixels outside the painted outline holds the window glow.
    const int g = GlowBand();
    const core::SkinInsets& inset = description.frameInset;
    outerLayout_ = new QVBoxLayout(this);
    outerLayout_->setContentsMargins(Ceil(inset.leading) + g, Ceil(inset.top) + g,
                                     Ceil(inset.trailing) + g, Ceil(inset.bottom) + g);
    outerLayout_->setSpacing(0);
    BuildHeader(outerLayout_);

    body_ = new QWidget(this);
    MakeTransparentContainer(body_);
    bodyLayout_ = new QVBoxLayout(body_);
    bodyLayout_->setContentsMargins(Ceil(description.padding), Ceil(description.headerGap),
                                    Ceil(description.padding), Ceil(description.padding));
    bodyLayout_->setSpacing(int(std::lroundf(description.sectionSpacing)));
    BuildQuadrants(bodyLayout_);
    BuildCoreHeatmap(bodyLayout_);
    BuildProcessSection(bodyLayout_);
    BuildAuxiliaryRow(bodyLayout_);
    outerLayout_->addWidget(body_);

    ApplySkinStyle();

    animationFastestMs_ = kFastestAnimationMs;
    animationTimer_.setInterval(kFastestAnimationMs);
    QObject::connect(&animationTimer_, &QTimer::timeout, this, [this] { AnimationTick(); });
    TrackSurfacePresence(this);
    settleTimer_.setSingleShot(true);
    settleTimer_.setInterval(kSettleMs);
    QObject::connect(&settleTimer_, &QTimer::timeout, this, [this] {
        rememberedPosition_ = pos();
        if (placementSettled) placementSettled();
    });
    movedByWindowSystemTimer_.setSingleShot(true);
    movedByWindowSystemTimer_.setInterval(kSettleMs);
    QObject::connect(&movedByWindowSystemTimer_, &QTimer::timeout, this, [this] {
        if (placementChanged) placementChanged();
    });

    outerLayout_->activate();
    adjustSize();
    if (resizable_) {
        rowsFollowHeight_ = true;
        resize(width, std::max(height(), PreferredHeight(width, processRowCount_, true)));
        ReflowForSize();
    }
    if (description.shape == core::SkinShape::circle) {
        const int side = std::max(height(), width);
        setFixedSize(side, side);
    }
    UpdateShapeMask();
}

PopoutWindow::~PopoutWindow() = default;

void PopoutWindow::SetSeams(PopoutSeams seams) { seams_ = std::move(seams); }

std::vector<QRect> PopoutWindow::ScreenAreas() const {
    if (seams_.screenAreas) return seams_.screenAreas();
    std::vector<QRect> areas;
    QScreen* primary = QGuiApplication::primaryScreen();
    if (primary) areas.push_back(primary->availableGeometry());
    for (QScreen* screen : QGuiApplication::screens())
        if (screen != primary) areas.push_back(screen->availableGeometry());
    return areas;
}

std::int64_t PopoutWindow::NowMs() const {
    return seams_.monotonicMs ? seams_.monotonicMs() : SteadyMs();
}

QString PopoutWindow::PlatformName() const {
    return seams_.platformName ? seams_.platformName() : QGuiApplication::platformName();
}

int PopoutWindow::GlowBand() const {
    return skin_.skin.windowGlow ? Ceil(skin_.skin.windowGlow->radius) : 0;
}

// Skin lengths are plain pixels; only the window's own 289 follows the design scale.
int PopoutWindow::FixedWidth() const {
    const core::SkinInsets& inset = skin_.skin.frameInset;
    return Scaled(kBaseWidth) + Ceil(inset.leading + inset.trailing) + 2 * GlowBand();
}

void PopoutWindow::BuildHeader(QVBoxLayout* outer) {
    const core::PopoutSkin& description = skin_.skin;
    header_ = new QWidget(this);
    header_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    MakeTransparentContainer(header_);
    auto* row = new QHBoxLayout(header_);
    row->setContentsMargins(Ceil(description.padding), Ceil(description.padding),
                            Ceil(description.padding), Ceil(description.headerBottomPadding));
    row->setSpacing(8);

    badgeLabel_ = new QLabel(header_);
    if (skin_.logoPicture && description.logo) {
        const QSize size(std::max(1, int(std::lround(description.logo->width))),
                         std::max(1, int(std::lround(description.logo->height))));
        badgeLabel_->setPixmap(QPixmap::fromImage(
            skin_.logoPicture->scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    } else {
        badgeLabel_->setText(QStringLiteral("KA"));
        badgeLabel_->setAlignment(Qt::AlignCenter);
        SetDesignGeometry(badgeLabel_, 4, 24);
        SetDesignGeometry(badgeLabel_, 5, 18);
    }

    // A user skin's title is outside text.
    titleLabel_ = new QLabel(header_);
    titleLabel_->setTextFormat(Qt::PlainText);
    titleLabel_->setText(description.titleText.empty()
                             ? QWidget::tr("KAVO Popout")
                             : QString::fromStdString(description.titleText));
    titleLabel_->setHidden(!description.showsTitle);
    titleLabel_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    titleLabel_->setMinimumWidth(0);

    const auto makeButton = [this](QChar glyph, const char* toolTip) {
        auto* button = new QPushButton(QString(glyph), header_);
        button->setFlat(true);
        SetDesignGeometry(button, 4, 20);
        SetDesignGeometry(button, 5, 18);
        button->setFocusPolicy(Qt::StrongFocus);
        button->setCursor(Qt::PointingHandCursor);
        button->installEventFilter(this);
        button->setToolTip(QCoreApplication::translate("QWidget", toolTip));
        button->setAccessibleName(QCoreApplication::translate("QWidget", toolTip));
        return button;
    };
    menuButton_ =
        makeButton(QChar(0x25BE), QT_TRANSLATE_NOOP("QWidget", "Change popout placement and skin"));
    closeButton_ = makeButton(QChar(0x00D7), QT_TRANSLATE_NOOP("QWidget", "Turn the popout off"));
    QObject::connect(menuButton_, &QPushButton::clicked, this, [this] { ShowPlacementMenu(); });
    QObject::connect(closeButton_, &QPushButton::clicked, this, [this] {
        if (requestMode) requestMode(PopoutMode::Off);
    });

    row->addWidget(badgeLabel_);
    // An ignored width counts as none, so the title takes the free room by its stretch; the
    // spacer only keeps the buttons right while the title is hidden.
    row->addWidget(titleLabel_, 1);
    row->addStretch();
    row->addWidget(menuButton_);
    row->addWidget(closeButton_);
    outer->addWidget(header_);
}

void PopoutWindow::ShowPlacementMenu() {
    QMenu menu(this);
    auto* modes = new QActionGroup(&menu);
    modes->setExclusive(true);
    for (const PopoutPlacement& placement : kPopoutPlacements) {
        QAction* action = menu.addAction(QCoreApplication::translate("PopoutMode", placement.text));
        action->setToolTip(QCoreApplication::translate("PopoutMode", placement.toolTip));
        action->setCheckable(true);
        action->setChecked(int(placement.mode) == mode_);
        modes->addAction(action);
        const PopoutMode mode = placement.mode;
        QObject::connect(action, &QAction::triggered, this, [this, mode] {
            if (requestMode) requestMode(mode);
        });
    }
    if (!skinChoices_.empty()) {
        menu.addSeparator();
        QMenu* skins = menu.addMenu(QWidget::tr("Skin"));
        auto* group = new QActionGroup(skins);
        group->setExclusive(true);
        for (const PopoutSkinChoice& choice : skinChoices_) {
            QAction* action = skins->addAction(choice.name);
            action->setCheckable(true);
            action->setChecked(choice.current);
            group->addAction(action);
            QObject::connect(action, &QAction::triggered, this, [this, id = choice.id] {
                if (requestSkin) requestSkin(id);
            });
        }
    }
    // Hangs below the button, right-aligned with it.
    const QPoint right = menuButton_->mapToGlobal(QPoint(menuButton_->width(), 0));
    const QPoint top = menuButton_->mapToGlobal(QPoint(0, 0));
    menu.exec(QPoint(right.x() - menu.sizeHint().width(), top.y() + menuButton_->height()));
}

Qt::WindowFlags PopoutWindow::ModeFlags(int mode) {
    Qt::WindowFlags flags = Qt::Window | Qt::FramelessWindowHint;
    if (mode == int(PopoutMode::Desktop)) flags |= Qt::WindowStaysOnBottomHint;
    if (mode == int(PopoutMode::Topmost)) flags |= Qt::WindowStaysOnTopHint;
    return flags;
}

void PopoutWindow::ApplyMode(int mode) {
    mode_ = mode;
    if (mode == int(PopoutMode::Off)) {
        hide();
        return;
    }
    const Qt::WindowFlags flags = ModeFlags(mode);
    if (windowFlags() != flags) setWindowFlags(flags);
    if (rememberedPosition_ != QPoint(0, 0)) {
        rememberedPosition_ = ClampToScreen(rememberedPosition_, size());
        move(rememberedPosition_);
    }
    show();
}

void PopoutWindow::SetPosition(QPoint position) {
    rememberedPosition_ = position;
    if (isVisible()) move(position);
}

QPoint PopoutWindow::ClampToScreen(QPoint position, QSize size) const {
    const std::vector<QRect> areas = ScreenAreas();
    // The top strip is what the user grabs to drag the window back.
    const QRect probe(position, QSize(size.width(), std::min(size.height(), 44)));
    for (const QRect& area : areas)
        if (probe.intersects(area)) return position;
    if (areas.empty()) return position;
    const QRect& primary = areas.front();
    const int x =
        std::max(primary.left(), std::min(position.x(), primary.right() - size.width() + 1));
    const int y =
        std::max(primary.top(), std::min(position.y(), primary.bottom() - size.height() + 1));
    return {x, y};
}

void PopoutWindow::RestorePosition(const QString& text) {
    const QStringList parts = text.split(QLatin1Char(','), Qt::KeepEmptyParts);
    if (parts.size() != 2) return;
    bool xOk = false;
    bool yOk = false;
    const int x = parts[0].toInt(&xOk, 10);
    const int y = parts[1].toInt(&yOk, 10);
    if (!xOk || !yOk) return;
    SetPosition(ClampToScreen(QPoint(x, y), size()));
}

QString PopoutWindow::PositionText() const { return QStringLiteral("%1,%2").arg(x()).arg(y()); }

QString PopoutWindow::SizeText() const {
    return QStringLiteral("%1,%2").arg(width()).arg(height());
}

void PopoutWindow::SetOpacity(bool opaqueOnHover, double opacity) {
    opacity_ = std::clamp(opacity, 0.15, 1.0);
    opaqueOnHover_ = opaqueOnHover;
    setWindowOpacity(opaqueOnHover_ && testAttribute(Qt::WA_UnderMouse) ? 1.0 : opacity_);
}

void PopoutWindow::enterEvent(QEnterEvent* event) {
    if (opaqueOnHover_) setWindowOpacity(1.0);
    QWidget::enterEvent(event);
}

void PopoutWindow::leaveEvent(QEvent* event) {
    setWindowOpacity(opacity_);
    if (!pointer_->Resizing()) unsetCursor();
    QWidget::leaveEvent(event);
}

void PopoutWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    setWindowOpacity(opaqueOnHover_ && testAttribute(Qt::WA_UnderMouse) ? 1.0 : opacity_);
    AnimationTick();
}

void PopoutWindow::hideEvent(QHideEvent* event) {
    animationTimer_.stop();
    QWidget::hideEvent(event);
}

void PopoutWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (rowsFollowHeight_) ReflowForSize();
    UpdateShapeMask();
    // A resize by the window system ends with the size stored once it has settled.
    if (resizable_ && isVisible()) settleTimer_.start();
}

void PopoutWindow::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    // Every move the popout makes itself goes through the remembered position first; any other
    // is the window manager's (an Alt+drag, a keyboard move), stored once the burst of moves a
    // drag sends has stopped.
    if (!isVisible() || pointer_->Busy() || pos() == rememberedPosition_) return;
    rememberedPosition_ = pos();
    movedByWindowSystemTimer_.start();
}

void PopoutWindow::SetBloomMultiplier(double multiplier) {
    for (const QuadrantTile& tile : quadrantTiles_) tile.meter->SetBloomMultiplier(multiplier);
}

void PopoutWindow::SetVisualFrameRate(std::uint32_t rate) {
    visualFrameRate_ = rate;
    if (rate != 0) {
        const auto interval = (std::uint64_t(rate) + 999) / rate;
        animationFastestMs_ = int(std::max<std::uint64_t>(interval, kFastestAnimationMs));
        animationTimer_.setInterval(animationFastestMs_);
    }
    AnimationTick();
}

void PopoutWindow::SetRowAnimationsEnabled(bool on) {
    if (!StoreIfChanged(rowAnimationsEnabled_, on)) return;
    if (!on) {
        highlights_.clear();
        AnimationTick();
    }
}

void PopoutWindow::SetFrameRate(int framesPerSecond) {
    SetVisualFrameRate(std::uint32_t(std::max(framesPerSecond, 0)));
}

void PopoutWindow::SetGlowStrength(double strength) { SetBloomMultiplier(strength); }

void PopoutWindow::AnimationTick() { UpdateAnimationTimer(AnimateProcessRows(NowMs())); }

std::optional<std::int64_t> PopoutWindow::AnimateProcessRows(std::int64_t now) {
    bool changeGlowing = false;
    bool exitGlowing = false;
    for (ProcessRowWidgets& row : processRows_) {
        const QColor glow = RowGlowAt(row, now);
        SetRowHighlight(row, glow);
        if (!glow.isValid() || glow.alpha() == 0) continue;
        (row.exited ? exitGlowing : changeGlowing) = true;
    }
    if (changeGlowing) return MsToNextFadeStep(now);
    if (exitGlowing) return MsToNextExitStep(now);
    return std::nullopt;
}

// An ended process fades out in red over five seconds times its fade; one that moved in the
// list glows green for 1.3 seconds at its highlight's strength. Both fade in the steps of the
// shared fade grid, so a tick between two steps hands no row a new colour and repaints nothing.
QColor PopoutWindow::RowGlowAt(const ProcessRowWidgets& row, std::int64_t now) const {
    QColor glow;
    if (row.exited) {
        const double fade =
            std::clamp(row.exitFade, 0.0, 1.0) - SteppedExitProgress(row.changedAtMs, now);
        const int alpha = fade > 0 ? int(std::lround(fade * 0.3 * 255)) : 0;
        if (alpha > 0) glow = QColor(255, 87, 95, alpha);
    } else if (row.hasKey) {
        const auto found = highlights_.find(row.key);
        if (found != highlights_.end()) {
            // A stamp ahead of the clock glows at full strength.
            const std::int64_t stamp = found->second.stampMs;
            const double level =
                SteppedChangeStrength(found->second.strength, stamp, std::max(now, stamp));
            const int alpha = int(std::lround(level * 117.3));
            if (alpha > 0) glow = QColor(87, 255, 115, alpha);
        }
    }
    return glow.isValid() ? AdjustColorForDisplay(glow) : glow;
}

void PopoutWindow::SetRowHighlight(ProcessRowWidgets& row, const QColor& color) {
    if (!row.setGlow) return;
    if (color.isValid() && color.alpha() > 0) {
        const std::int64_t rgba = color.rgba();
        if (!StoreIfChanged(row.lastGlowRgba, rgba)) return;
        row.setGlow(color);
        return;
    }
    if (!StoreIfChanged(row.lastGlowRgba, 0)) return;
    row.setGlow(QColor());
}

void PopoutWindow::UpdateAnimationTimer(std::optional<std::int64_t> nextStepMs) {
    const bool run = visualFrameRate_ != 0 && nextStepMs && IsSurfacePresent(this);
    if (run) {
        // The row glows change only at the fade grid's lines.
        WakeForNextFadeStep(animationTimer_, *nextStepMs, animationFastestMs_);
    } else if (animationTimer_.isActive()) {
        animationTimer_.stop();
    }
}

void PopoutWindow::SurfacePresenceChanged(bool present) {
    AnimationTick();
    if (present && presenceRegained) presenceRegained();
}

void PopoutWindow::ReapplySkin() {
    ApplySkinStyle();
    for (ProcessRowWidgets& row : processRows_) row.lastGlowRgba = -1;
    AnimationTick();
    for (QWidget* child : findChildren<QWidget*>()) child->update();
    update();
}

void PopoutWindow::ApplyDesignScale() {
    ApplyDesignMetrics(this);
    updateGeometry();
    for (QWidget* child : findChildren<QWidget*>()) {
        ApplyDesignMetrics(child);
        child->updateGeometry();
    }
    ReapplySkin();
    if (resizable_) {
        ReflowForSize();
        resize(std::max(width(), minimumWidth()), std::max(height(), minimumHeight()));
        ReflowForSize();
    } else {
        setMinimumHeight(0);
        setMaximumHeight(QWIDGETSIZE_MAX);
        setFixedWidth(FixedWidth());
        outerLayout_->invalidate();
        outerLayout_->activate();
        adjustSize();
        // The figures' widths follow the new sizes and the new window width.
        FitTileWidths();
        FitAuxiliaryWidths();
        // Names are cut again to the new widths.
        PopulateProcessRows(false);
    }
    if (skin_.skin.shape == core::SkinShape::circle) {
        const int side = std::max(width(), height());
        setFixedSize(side, side);
    }
    UpdateShapeMask();
}

int PopoutWindow::VisibleProcessRowCount() const {
    return int(std::count_if(processRows_.begin(), processRows_.end(), [](const auto& row) {
        return row.surface && row.surface->isVisible() && row.nameLabel &&
               !row.nameLabel->text().isEmpty();
    }));
}

int PopoutWindow::MeterStripHeight(int width, const core::PopoutSkin& skin) {
    int readings = int(std::count_if(skin.quadrants.begin(), skin.quadrants.end(), [](auto c) {
        return std::size_t(c) < core::kSkinQuadrantChannelCount;
    }));
    if (readings == 0) readings = int(core::kSkinQuadrantChannelCount);
    const bool twoColumns =
        skin.meterColumns > 1 && width - Ceil(2 * skin.padding) - 16 >= 2 * Scaled(32) + 102;
    const int columns = twoColumns ? 2 : 1;
    const int rows = (readings + columns - 1) / columns;
    return rows * Scaled(12) + std::max(rows - 1, 0) + 16;
}

int PopoutWindow::HeightForWidth(int width) const {
    if (!resizable_ || !header_ || !body_ || !outerLayout_ || !bodyLayout_) return 1;
    const QMargins outer = outerLayout_->contentsMargins();
    const QMargins body = bodyLayout_->contentsMargins();
    const int w = width - outer.left() - outer.right();
    return std::max(1, outer.top() + outer.bottom() + header_->sizeHint().height() + body.top() +
                           body.bottom() + MeterStripHeight(std::max(w, 1), skin_.skin));
}

}  // namespace kavo::host::linux_client
