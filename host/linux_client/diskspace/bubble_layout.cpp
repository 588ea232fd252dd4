/*
 * Simulates balls that are drawn to the centre of a canvas and pushed apart where they overlap,
 * and maps the result to view pixels. New items are merged into the existing balls by key, which
 * keeps the position and speed of those that stay. Advancing the clock runs fixed-length physics
 * steps, then eases the zoom and the scale that fits the crowd into the view. Pointer calls only
 * record keys and a layout position, which the next step applies. Physics, hit testing and drawing
 * all rely on the balls being sorted by ascending bytes.
 */
#include "host/linux_client/diskspace/bubble_layout.h"

#include <algorithm>
#include <cmath>

namespace kavo::host::linux_client::diskspace {
namespace {

constexpr double kBubbleSettleThreshold = 0.002;
constexpr double kBubbleMaxSpeed = 900.0;
constexpr double kBubbleMaxPull = 1.5;

double BubbleDot(QPointF a, QPointF b) { return a.x() * b.x() + a.y() * b.y(); }
double BubbleLength(QPointF a) { return std::sqrt(BubbleDot(a, a)); }

QPointF BubbleShortenedTo(QPointF v, double limit) {
    const double length = BubbleLength(v);
    return length > limit ? v * (limit / length) : v;
}

// Eases `value` toward `target` over `dt` seconds at `rate`, snapping when close.
void BubbleEase(double& value, double target, double rate, double dt) {
    // The exponential makes the result independent of how time is sliced: two calls of dt/2 toward
    // a fixed target end where one call of dt does.
    value += (target - value) * (1.0 - std::exp(-rate * dt));
    // The exponential alone would only approach the target; the snap ends the motion within the
    // tolerance that IsSettled tests.
    if (std::abs(target - value) < kBubbleSettleThreshold) value = target;
}

}  // namespace

void BubbleLayout::SetItems(std::vector<BubbleInput> inputs) {
    inputs_ = std::move(inputs);
    Sync();
}

void BubbleLayout::SetBounds(double width, double height) {
    const bool firstRealSize = width_ <= 10.0;
    width_ = width;
    height_ = height;
    if (firstRealSize) Sync();
}

// A xorshift generator: its state must never be zero, or it would return zero for ever. The fixed
// seed makes the scatter repeatable for the same sequence of calls.
std::uint32_t BubbleLayout::NextRandom() {
    rngState_ ^= rngState_ << 13;
    rngState_ ^= rngState_ >> 17;
    rngState_ ^= rngState_ << 5;
    return rngState_;
}

void BubbleLayout::Sync() {
    if (!HasRealSize()) return;
    // Items past the limit are ignored in the order given, so the caller's order decides which
    // ones are shown.
    const std::size_t n = std::min<std::size_t>(inputs_.size(), kMaxBubbles);
    const auto firstInput = [&](const QString& key) -> const BubbleInput* {
        for (std::size_t i = 0; i < n; ++i)
            if (inputs_[i].key == key) return &inputs_[i];
        return nullptr;
    };

    std::erase_if(bubbles_, [&](const Bubble& b) { return firstInput(b.key) == nullptr; });
    // Only the item part of the ball is overwritten; its position, velocity and age carry on, so
    // an update does not restart the motion.
    for (Bubble& b : bubbles_) static_cast<BubbleInput&>(b) = *firstInput(b.key);

    // A magnified view shows less of the layout, so the scatter shrinks with it. At width 800 and
    // scale 2 the spread is 320 units, which covers 640 pixels on screen.
    const double s = std::max(1.0, fitScale_);
    const double spreadX = 0.8 * width_ / s;
    const double spreadY = 0.8 * height_ / s;
    std::uint64_t maxBytes = 1;
    for (std::size_t i = 0; i < n; ++i) {
        const BubbleInput& input = inputs_[i];
        maxBytes = std::max(maxBytes, input.bytes);
        // Balls added earlier in this loop count too, so a repeated key yields one ball, made from
        // its first item.
        const bool known = std::any_of(bubbles_.begin(), bubbles_.end(),
                                       [&](const Bubble& b) { return b.key == input.key; });
        if (known) continue;
        Bubble b{input};
        const double u1 = double(NextRandom()) / 4294967295.0;
        const double u2 = double(NextRandom()) / 4294967295.0;
        b.position =
            QPointF(width_ / 2.0 + (u1 - 0.5) * spreadX, height_ / 2.0 + (u2 - 0.5) * spreadY);
        bubbles_.push_back(std::move(b));
    }

    for (Bubble& b : bubbles_) {
        // The square root makes area, not radius, follow bytes: a quarter of the largest size
        // gives radius 32 against 64. Anything that would be 7 units across or less gets radius
        // 3.5.
        const double w = std::sqrt(double(b.bytes) / double(maxBytes));
        b.radius = 128.0 * w > 7.0 ? 64.0 * w : 3.5;
    }
    std::sort(bubbles_.begin(), bubbles_.end(),
              [](const Bubble& a, const Bubble& b) { return a.bytes < b.bytes; });
}

void BubbleLayout::Step() {
    if (bubbles_.empty() || !HasRealSize()) return;
    constexpr double dt = kStepSeconds;
    const double maxBytes = double(std::max<std::uint64_t>(1, bubbles_.back().bytes));
    const QPointF centre = Centre();
    const std::size_t count = bubbles_.size();
    for (Bubble& b : bubbles_) b.age += dt;

    std::size_t d = count;  // none
    if (!draggedKey_.isEmpty()) {
        for (std::size_t i = 0; i < count; ++i) {
            if (bubbles_[i].key == draggedKey_) {
                d = i;
                bubbles_[i].position = pointer_;
                bubbles_[i].velocity = QPointF();
                break;
            }
        }
    }

    contact_.assign(count, 0);
    // Pairs are taken from the largest ball down; j < i means that j is never the bigger of the
    // two.
    for (std::size_t i = count - 1; i >= 1; --i) {
        for (std::size_t j = 0; j < i; ++j) {
            // The dragged ball is never pushed; otherwise the smaller one (earlier) gives way.
            const std::size_t h = j == d ? i : j;
            const std::size_t g = j == d ? j : i;
            Bubble& bh = bubbles_[h];
            Bubble& bg = bubbles_[g];
            QPointF delta = bh.position - bg.position;
            double dist = BubbleLength(delta);
            // Nearly coincident centres give no usable direction, so they are treated as one unit
            // apart along x, which also avoids dividing by zero.
            if (dist < 0.5) {
                dist = 1.0;
                delta = QPointF(1.0, 0.0);
            }
            const double overlap = bg.EffectiveRadius() + bh.EffectiveRadius() - dist;
            // A gap of under 3 units already counts as contact, which weakens the pull to the
            // centre further down.
            if (overlap > -3.0) contact_[h] = 1;
            if (overlap <= 0.05) continue;

            const QPointF normal = delta / dist;
            const QPointF fromCentre = bh.position - centre;
            const double centreDistance = BubbleLength(fromCentre);
            const QPointF radial = centreDistance > 1.0 ? fromCentre / centreDistance : normal;
            // Pushing straight outwards keeps a crowd from sliding sideways round its core.
            const bool outward = BubbleDot(radial, normal) < 0.1;
            const QPointF dir = outward ? radial : normal;
            const double factor = outward ? 0.5 : 0.6;
            bh.position += dir * (overlap * factor);

            const double kick = overlap >= 2.0 ? 10.0 * (overlap - 2.0) : 0.0;
            bh.velocity += dir * kick;
            const double mh = std::max(0.001, double(bh.bytes) / maxBytes);
            const double mg = std::max(0.001, double(bg.bytes) / maxBytes);
            if (g != d && kick > 0.0) bg.velocity -= dir * (std::min(1.0, mh / mg) * kick);

            // Negative means the two are closing in. Beyond 30 units per second they bounce with
            // 0.3 of that speed: equal masses of 1 closing at 40 get an impulse of 26 each and
            // part at 12. Slower pairs just lose their closing speed.
            const double vrel = BubbleDot(bh.velocity - bg.velocity, dir);
            if (vrel >= 0.0) continue;
            const double e = vrel < -30.0 ? -1.3 : -1.0;
            // A zero inverse mass makes the dragged ball immovable, so the other one takes the
            // whole impulse.
            const double ig = g == d ? 0.0 : 1.0 / mg;
            const double ih = 1.0 / mh;
            const double impulse = vrel * e / (ig + ih);
            bg.velocity -= dir * (ig * impulse);
            bh.velocity += dir * (ih * impulse);
        }
    }

    const double damping = std::exp(-5.0 * dt);
    for (std::size_t i = 0; i < count; ++i) {
        if (i == d) continue;
        Bubble& b = bubbles_[i];
        double strength = (double(b.bytes) / maxBytes * 0.52 + 0.48) * 6.0;
        if (contact_[i]) strength *= 0.03;
        // The pull moves the position directly and never enters the velocity. The largest ball,
        // 100 units out and touching nothing, would move 5 units in a step and is held to 1.5.
        const QPointF pull =
            BubbleShortenedTo((centre - b.position) * (strength * dt), kBubbleMaxPull);
        const QPointF v = BubbleShortenedTo(b.velocity * damping, kBubbleMaxSpeed);
        b.velocity = v;
        b.position += pull + v * dt;
    }
}

void BubbleLayout::Advance(double seconds) {
    double dt = lastTime_ == 0.0 ? 0.0 : seconds - lastTime_;
    lastTime_ = seconds;
    // The lower bound turns a clock that runs backwards into no time at all.
    dt = std::clamp(dt, 0.0, kMaxStepsPerAdvance * kStepSeconds);
    // Counted in whole steps: subtracting 1/120 repeatedly would lose the last one to rounding.
    const int steps = std::min(kMaxStepsPerAdvance, int(std::floor(dt * 120.0 + 1e-9)));
    for (int i = 0; i < steps; ++i) Step();
    BubbleEase(zoom_, zoomTarget_, 8.0, dt);
    const double target = FitScale();
    // Shrinking is eased faster than growing, so balls that reach past the edge come back into
    // view quickly.
    BubbleEase(fitScale_, target, target < fitScale_ ? 12.0 : 2.5, dt);
}

double BubbleLayout::FitScale() const {
    if (bubbles_.empty() || !HasRealSize()) return 1.0;
    const double halfW = width_ / 2.0;
    const double halfH = height_ / 2.0;
    double reach = 0.0;
    for (const Bubble& b : bubbles_) {
        // A reach of 1 means touching 94% of the half size. In a view 1000 wide, a ball of radius
        // 35 lying 200 from the middle reaches 235/470 = 0.5, which allows scale 2.
        reach = std::max(reach, (std::abs(b.position.x() - halfW) + b.radius) / (0.94 * halfW));
        reach = std::max(reach, (std::abs(b.position.y() - halfH) + b.radius) / (0.94 * halfH));
    }
    if (reach < 0.001) return 50.0;
    return std::clamp(1.0 / reach, 0.15, 50.0);
}

bool BubbleLayout::IsSettled() const {
    if (bubbles_.empty()) return true;
    if (!draggedKey_.isEmpty()) return false;
    if (std::abs(zoom_ - zoomTarget_) >= kBubbleSettleThreshold) return false;
    if (std::abs(fitScale_ - FitScale()) >= kBubbleSettleThreshold) return false;
    return std::none_of(bubbles_.begin(), bubbles_.end(), [](const Bubble& b) {
        return b.age < 0.25 || BubbleLength(b.velocity) >= 1.0;
    });
}

QPointF BubbleLayout::LayoutToScreen(QPointF p) const {
    if (fitScale_ != 1.0) p = (p - Centre()) * fitScale_ + Centre();
    if (zoom_ != 1.0) p = (p - zoomAnchor_) * zoom_ + zoomAnchor_;
    return p;
}

// Undoes LayoutToScreen in the opposite order, zoom first and then fit; swapping the two would
// misplace points whenever both differ from 1.
QPointF BubbleLayout::ScreenToLayout(QPointF p) const {
    if (zoom_ != 1.0) p = (p - zoomAnchor_) / zoom_ + zoomAnchor_;
    if (fitScale_ != 1.0) p = (p - Centre()) / fitScale_ + Centre();
    return p;
}

// The pointer refers into the ball list, so it must not be kept across SetItems, which may remove,
// add and reorder balls.
const Bubble* BubbleLayout::HitTest(double x, double y) const {
    const QPointF point = ScreenToLayout(QPointF(x, y));
    for (auto it = bubbles_.rbegin(); it != bubbles_.rend(); ++it)
        if (BubbleLength(point - it->position) <= it->EffectiveRadius()) return &*it;
    return nullptr;
}

void BubbleLayout::Press(double x, double y) {
    if (const Bubble* hit = HitTest(x, y)) {
        selectedKey_ = hit->key;
        draggedKey_ = hit->key;
        pointer_ = ScreenToLayout(QPointF(x, y));
    } else {
        selectedKey_.clear();
        draggedKey_.clear();
    }
}

void BubbleLayout::Drag(double x, double y) {
    if (!draggedKey_.isEmpty()) pointer_ = ScreenToLayout(QPointF(x, y));
}

// The selection stays. The ball starts from rest, since each step cleared its velocity while it
// was held.
void BubbleLayout::Release() { draggedKey_.clear(); }

void BubbleLayout::Zoom(double degrees, double x, double y) {
    // Scaling the target rather than the current zoom lets quick successive calls add up; 15
    // degrees multiply it by about 1.25.
    zoomTarget_ = std::clamp(zoomTarget_ * std::exp(degrees * 0.015), 0.5, 6.0);
    zoomAnchor_ = QPointF(x, y);
}

void BubbleLayout::ClearSelection() {
    selectedKey_.clear();
    draggedKey_.clear();
}

// Looked up by key because sorting moves the balls; a key whose item is gone gives null.
const Bubble* BubbleLayout::SelectedBubble() const {
    if (selectedKey_.isEmpty()) return nullptr;
    for (const Bubble& b : bubbles_)
        if (b.key == selectedKey_) return &b;
    return nullptr;
}

void BubbleLayout::DrawList(std::vector<BubbleDrawEntry>& entries) const {
    entries.clear();
    const double scale = fitScale_ * zoom_;
    for (const Bubble& b : bubbles_) {
        const double r = b.EffectiveRadius();
        // A ball that has just appeared has almost no radius yet and is left out until it has
        // grown a little.
        if (r <= 0.4) continue;
        entries.push_back({LayoutToScreen(b.position), r * scale, b.colour, b.pattern,
                           !selectedKey_.isEmpty() && b.key == selectedKey_, &b});
    }
}

std::vector<BubbleDrawEntry> BubbleLayout::DrawList() const {
    std::vector<BubbleDrawEntry> entries;
    DrawList(entries);
    return entries;
}

}  // namespace kavo::host::linux_client::diskspace
