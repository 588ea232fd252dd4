#include "host/linux_client/widgets/sort_indicator_style.h"

#include <QPainter>
#include <QStyleOptionHeader>

namespace kavo::host::linux_client {

SortIndicatorStyle::SortIndicatorStyle(QStyle* base) : QProxyStyle(base) {}

void SortIndicatorStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                       QPainter* painter, const QWidget* widget) const {
    const auto* header = qstyleoption_cast<const QStyleOptionHeader*>(option);
    const bool applies = option && option->version >= 1 &&
                         option->type == QStyleOption::SO_Header &&
                         element == QStyle::PE_IndicatorHeaderArrow && header &&
                         header->sortIndicator != QStyleOptionHeader::None;
    if (!applies || BaseSortArrowsMatch()) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    const auto swap = [](QStyleOptionHeader& copy) {
        copy.sortIndicator = copy.sortIndicator == QStyleOptionHeader::SortUp
                                 ? QStyleOptionHeader::SortDown
                                 : QStyleOptionHeader::SortUp;
    };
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

bool SortIndicatorStyle::BaseSortArrowsMatch() const {
    if (probed_) return probeAnswer_;
    QImage image(32, 32, QImage::Format_ARGB32_Premultiplied);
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
        baseStyle()->drawPrimitive(QStyle::PE_IndicatorHeaderArrow, &option, &painter, nullptr);
    }
    probeAnswer_ = MeasureArrowDirection(image) != ArrowDirection::apexDown;
    probed_ = true;
    return probeAnswer_;
}

ArrowDirection MeasureArrowDirection(const QImage& source) {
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
    if (total <= 0 || first >= last) return ArrowDirection::undecided;
    const double centroid = moment / total, middle = (first + last) / 2.0;
    if (centroid > middle + 0.1) return ArrowDirection::apexUp;
    if (centroid < middle - 0.1) return ArrowDirection::apexDown;
    return ArrowDirection::undecided;
}

}  // namespace kavo::host::linux_client
