/*
 * Records a size or heading point size on a widget in design units, as a dynamic property, and
 * applies it at once multiplied by the current UI scale. The record stays unscaled, so rescaling
 * starts from the design size and rounding errors do not build up. Heading fonts share one
 * process-wide family string, settled on first use.
 */
#include "host/linux_client/widgets/design_geometry.h"

#include <QApplication>
#include <QFont>
#include <QVariantMap>
#include <QWidget>
#include <cmath>
#include <iterator>

#include "host/linux_client/widgets/design_metrics.h"

namespace kavo::host::linux_client {

void SetDesignGeometry(QWidget* widget, int kind, int designPixels) {
    if (!widget) return;
    QVariantMap map = widget->property("kavoDesignGeometry").toMap();
    // toMap returns a copy, so the changed map has to be written back; a repeated kind replaces
    // its earlier size.
    map.insert(QString::number(kind), designPixels);
    widget->setProperty("kavoDesignGeometry", map);
    ApplySizeConstraint(widget, kind,
                        int(std::lround(designPixels * CurrentDesignMetrics().uiScale)));
}

void ApplySizeConstraint(QWidget* widget, int kind, int pixels) {
    // Indexed by kind.
    static constexpr void (QWidget::*kSetters[])(int) = {
        &QWidget::setMinimumWidth,  &QWidget::setMinimumHeight, &QWidget::setMaximumWidth,
        &QWidget::setMaximumHeight, &QWidget::setFixedWidth,    &QWidget::setFixedHeight,
    };
    if (kind >= 0 && kind < int(std::size(kSetters))) (widget->*kSetters[kind])(pixels);
}

QString& DisplayHeadingFamily() {
    static QString family;
    return family;
}

QFont DisplayHeadingFont(double points) {
    QString& family = DisplayHeadingFamily();
    // Filled only while empty, so a later change of the application font does not change the
    // headings' family.
    if (family.isEmpty()) family = QApplication::font().family();
    QFont font(family, -1, -1, false);
    // The display face carries its own stroke weight; bolding it smears the letters.
    if (family != QLatin1String("Michroma")) font.setWeight(QFont::DemiBold);
    font.setPointSizeF(points * CurrentDesignMetrics().uiScale);
    return font;
}

void ApplyDisplayHeadingFont(QWidget* widget, double points) {
    if (!widget) return;
    widget->setFont(DisplayHeadingFont(points));
    widget->setProperty("kavoDisplayHeading", points);
}

}  // namespace kavo::host::linux_client
