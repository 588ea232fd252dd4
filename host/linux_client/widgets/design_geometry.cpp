#include "host/linux_client/widgets/design_geometry.h"

#include <QApplication>
#include <QFont>
#include <QVariantMap>
#include <QWidget>
#include <cmath>

#include "host/linux_client/widgets/design_metrics.h"

namespace kavo::host::linux_client {

void SetDesignGeometry(QWidget* widget, int kind, int designPixels) {
    if (!widget) return;
    QVariantMap map = widget->property("kavoDesignGeometry").toMap();
    map.insert(QString::number(kind), designPixels);
    widget->setProperty("kavoDesignGeometry", map);
    ApplySizeConstraint(widget, kind,
                        int(std::lround(designPixels * CurrentDesignMetrics().uiScale)));
}

void ApplySizeConstraint(QWidget* widget, int kind, int pixels) {
    switch (kind) {
        case 0:
            widget->setMinimumWidth(pixels);
            break;
        case 1:
            widget->setMinimumHeight(pixels);
            break;
        case 2:
            widget->setMaximumWidth(pixels);
            break;
        case 3:
            widget->setMaximumHeight(pixels);
            break;
        case 4:
            widget->setFixedWidth(pixels);
            break;
        case 5:
            widget->setFixedHeight(pixels);
            break;
        default:
            break;
    }
}

QString& DisplayHeadingFamily() {
    static QString family;
    return family;
}

QFont DisplayHeadingFont(double points) {
    QString& family = DisplayHeadingFamily();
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
