/*
 * Turns design sizes into real ones at the current UI scale, for style sheet text and for single
 * widgets. The style sheet path rewrites pixel lengths in a copy of the text; the widget path
 * reads recorded properties and calls the matching setters. Both compute from the unscaled design
 * value, so applying them again after a scale change does not compound.
 */
#include "host/linux_client/widgets/design_scaling.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QHeaderView>
#include <QRegularExpression>
#include <QTableView>
#include <QVariantMap>
#include <QWidget>
#include <charconv>
#include <cmath>

#include "host/linux_client/widgets/design_geometry.h"
#include "host/linux_client/widgets/design_metrics.h"

namespace kavo::host::linux_client {
namespace {

int DesignScaled(double designSize, double scale) { return int(std::lround(designSize * scale)); }

// A run of digits that does not fit 32 signed bits reads as 0.
int DesignPixelsOf(QStringView digits) {
    // from_chars needs plain chars and stops at the end pointer, so no terminator is required.
    const QByteArray latin = digits.toLatin1();
    int value = 0;
    const auto result = std::from_chars(latin.data(), latin.data() + latin.size(), value);
    return result.ec == std::errc() ? value : 0;
}

}  // namespace

QString ScaleStyleSheetPixels(const QString& styleSheet) {
    const double scale = CurrentDesignMetrics().uiScale;
    if (scale == 1.0) return styleSheet;
    // Static local: compiled once, and its first construction is thread-safe.
    static const QRegularExpression pixelLength(QStringLiteral("\\b(\\d+)px\\b"));
    QString result;
    result.reserve(styleSheet.size() + 16);
    // Index of the first input character not yet in the result; each match first appends the text
    // between it and the match.
    qsizetype copied = 0;
    // At scale 1.25, "6px 1px" becomes "8px 1px": 7.5 rounds up to 8, and the 1 is left alone.
    for (auto it = pixelLength.globalMatch(styleSheet); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        result += QStringView(styleSheet).mid(copied, match.capturedStart() - copied);
        int pixels = DesignPixelsOf(match.capturedView(1));
        // Hairlines stay one pixel wide at every scale.
        if (pixels > 1) pixels = DesignScaled(pixels, scale);
        result += QString::number(pixels);
        result += QLatin1String("px");
        copied = match.capturedEnd();
    }
    // The tail after the last match, or the whole sheet when nothing matched.
    result += QStringView(styleSheet).mid(copied);
    return result;
}

void ApplyDesignMetrics(QWidget* widget) {
    if (!widget) return;
    const DesignMetrics& metrics = CurrentDesignMetrics();
    const double scale = metrics.uiScale;

    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        const QVariant icon = button->property("kavoDesignIconSize");
        if (icon.isValid()) {
            const int edge = DesignScaled(icon.toInt(), scale);
            button->setIconSize(QSize(edge, edge));
        }
    }
    if (auto* table = qobject_cast<QTableView*>(widget)) {
        const QVariant rowHeight = table->property("kavoDesignRowHeight");
        if (rowHeight.isValid())
            table->verticalHeader()->setDefaultSectionSize(DesignScaled(rowHeight.toInt(), scale));
    }

    const QVariant absolute = widget->property("kavoDesignPointSize");
    const QVariant relative = widget->property("kavoBodyRelativePoints");
    if (absolute.isValid() || relative.isValid()) {
        // An absolute size wins when both are recorded. A relative one is an offset from the base
        // size: -1 with base 11 at scale 1.5 gives 15 points.
        const double points =
            absolute.isValid() ? absolute.toDouble() : relative.toDouble() + metrics.basePointSize;
        QFont font = widget->font();
        font.setPointSizeF(points * scale);
        widget->setFont(font);
    }

    // QVariantMap iterates its keys in ascending order, so "4" (fixed width) comes after "0"
    // and "2" (minimum and maximum width) and wins over them.
    const QVariantMap geometry = widget->property("kavoDesignGeometry").toMap();
    for (auto it = geometry.cbegin(); it != geometry.cend(); ++it) {
        bool isNumber = false;
        const int kind = it.key().toInt(&isNumber, 10);
        if (!isNumber) continue;
        ApplySizeConstraint(widget, kind, DesignScaled(it.value().toInt(), scale));
    }

    // Must stay last: it measures the font set above, and its fixed height replaces any height
    // limits from the recorded geometry.
    if (widget->property("kavoTightToFont").toBool())
        widget->setFixedHeight(QFontMetrics(widget->font()).height());
}

}  // namespace kavo::host::linux_client
