/*
 * Wraps a base style to fix the direction of header sort arrows and to put off loading two tool
 * bar icons. When a header arrow is first drawn, the base style is probed by painting one into a
 * small image and measuring where its ink lies. If it points the other way, later draws pass the
 * base style a copy of the option with the sort marker swapped. The two extension-button icons are
 * wrapped in an engine that asks the base style for the picture only when it is needed.
 */
#include "host/linux_client/widgets/sort_indicator_style.h"

#include <QGuiApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QStyleOptionHeader>
#include <optional>

namespace kavo::host::linux_client {

namespace {

// An icon of the base style that asks the style for it at its first use.
class DeferredStandardIcon final : public QIconEngine {
  public:
    DeferredStandardIcon(QStyle* style, QStyle::StandardPixmap which, Qt::LayoutDirection direction)
        : style_(style), which_(which), direction_(direction) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Icon().actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
        return Icon().pixmap(size, scale, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return Icon().availableSizes(mode, state);
    }
    // The copy takes along the icon if it is already loaded, so it need not ask the style again.
    QIconEngine* clone() const override { return new DeferredStandardIcon(*this); }
    // Answered from the style pointer alone, as asking Icon() here would load the picture too
    // early.
    bool isNull() override { return !style_; }

  private:
    // Asks the style at most once per engine and passes on the direction stored at creation. If
    // the style is gone by then, an empty icon is kept instead.
    const QIcon& Icon() {
        if (!icon_) {
            QStyleOption option;
            option.direction = direction_;
            icon_ = style_ ? style_->standardIcon(which_, &option) : QIcon();
        }
        return *icon_;
    }

    QPointer<QStyle> style_;
    QStyle::StandardPixmap which_;
    Qt::LayoutDirection direction_;
    std::optional<QIcon> icon_;
};

}  // namespace

SortIndicatorStyle::SortIndicatorStyle(QStyle* base) : QProxyStyle(base) {}

void SortIndicatorStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                       QPainter* painter, const QWidget* widget) const {
    const auto* header = qstyleoption_cast<const QStyleOptionHeader*>(option);
    const bool applies = option && option->version >= 1 &&
                         option->type == QStyleOption::SO_Header &&
                         element == QStyle::PE_IndicatorHeaderArrow && header &&
                         header->sortIndicator != QStyleOptionHeader::None;
    // The order matters: the probe runs only once a real header arrow has to be drawn, not for
    // other primitives.
    if (!applies || BaseSortArrowsMatch()) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    // Expects SortUp or SortDown. None would turn into SortUp, but the test above has already sent
    // it to the base style.
    const auto swap = [](QStyleOptionHeader& copy) {
        copy.sortIndicator = copy.sortIndicator == QStyleOptionHeader::SortUp
                                 ? QStyleOptionHeader::SortDown
                                 : QStyleOptionHeader::SortUp;
    };
    // Copied as the larger type when the option is one, so that its additional fields still reach
    // the base style.
    if (option->version >= 2) {
        if (const auto* v2 = qstyleoption_cast<const QStyleOptionHeaderV2*>(option)) {
            QStyleOptionHeaderV2 copy(*v2);
            swap(copy);
            QProxyStyle::drawPrimitive(element, &copy, painter, widget);
            return;
        }
    }
    QStyleOptionHeader copy(*header);
    swap(copy);
    QProxyStyle::drawPrimitive(element, &copy, painter, widget);
}

QIcon SortIndicatorStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption* option,
                                       const QWidget* widget) const {
    if (standardIcon != SP_ToolBarHorizontalExtensionButton &&
        standardIcon != SP_ToolBarVerticalExtensionButton)
        return QProxyStyle::standardIcon(standardIcon, option, widget);
    // The base style picks the picture by the writing direction when it is asked; keep that.
    const Qt::LayoutDirection direction =
        option ? option->direction : QGuiApplication::layoutDirection();
    // The QIcon takes ownership of the engine.
    return QIcon(new DeferredStandardIcon(baseStyle(), standardIcon, direction));
}

bool SortIndicatorStyle::BaseSortArrowsMatch() const {
    if (probed_) return probeAnswer_;
    QImage image(32, 32, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, and leftover alpha would be counted as ink.
    image.fill(Qt::transparent);
    QStyleOptionHeader option;
    option.state = QStyle::State_Enabled;
    option.rect = image.rect();
    QPalette black;
    black.setColor(QPalette::All, QPalette::WindowText, Qt::black);
    black.setColor(QPalette::All, QPalette::ButtonText, Qt::black);
    option.palette = black;
    option.sortIndicator = QStyleOptionHeader::SortDown;
    {
        QPainter painter(&image);
        // Calls the base style directly. Going through this class's drawPrimitive would lead back
        // here before `probed_` is set and recurse without end.
        baseStyle()->drawPrimitive(QStyle::PE_IndicatorHeaderArrow, &option, &painter, nullptr);
    }
    // Only a clear apexDown counts as a mismatch. A base style that draws nothing measurable is
    // undecided, and its arrows are left as they are.
    probeAnswer_ = MeasureArrowDirection(image) != ArrowDirection::apexDown;
    probed_ = true;
    return probeAnswer_;
}

// Compares the alpha-weighted mean row with the middle of the inked rows; y grows downwards. Rows
// 10, 11 and 12 with 1, 3 and 5 opaque pixels have their mean at 103 / 9 = 11.44 and their middle
// at 11, so the wide side is low and the apex is up.
ArrowDirection MeasureArrowDirection(const QImage& source) {
    // Fixes the layout at 32 bits per pixel, so that a scan line can be read as QRgb values.
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    double total = 0, moment = 0;
    int first = -1, last = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        double sum = 0;
        for (int x = 0; x < image.width(); ++x) sum += qAlpha(line[x]);
        if (sum <= 0) continue;
        total += sum;
        moment += y * sum;
        if (first < 0) first = y;
        last = y;
    }
    // An empty image has no mean, and ink in a single row shows no direction.
    if (total <= 0 || first >= last) return ArrowDirection::undecided;
    const double centroid = moment / total, middle = (first + last) / 2.0;
    if (centroid > middle + 0.1) return ArrowDirection::apexUp;
    if (centroid < middle - 0.1) return ArrowDirection::apexDown;
    return ArrowDirection::undecided;
}

}  // namespace kavo::host::linux_client
