/*
 * Paints single item-delegate cells off screen and looks for painted pixels, as a base fixture for
 * delegate tests. Paint builds the style option from the application's current palette and font,
 * so UseDarkPalette or a metrics change has to come first. The originals are copied when the
 * fixture is constructed and written back in TearDown.
 */
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QStyleOptionViewItem>
#include <QStyledItemDelegate>

#include "host/linux_client/widgets/design_metrics.h"
#include "host/linux_client/widgets/display_color.h"

namespace kavo::host::linux_client {

// Paints delegates' cells onto images, and puts back the palette and metrics a test changed.
class DelegatePaintingTest : public ::testing::Test {
  protected:
    void TearDown() override {
        QApplication::setPalette(savedPalette_);
        CurrentDesignMetrics() = savedMetrics_;
        CurrentHighContrastPalette() = savedContrast_;
    }

    static void UseDarkPalette() {
        QPalette palette = QApplication::palette();
        palette.setColor(QPalette::Window, QColor(0x20, 0x20, 0x20));
        QApplication::setPalette(palette);
    }

    static QStyleOptionViewItem Option(const QRect& rect) {
        QStyleOptionViewItem option;
        option.rect = rect;
        option.palette = QApplication::palette();
        option.font = QApplication::font();
        option.fontMetrics = QFontMetrics(option.font);
        option.state = QStyle::State_Enabled;
        return option;
    }

    // Paints one cell onto a transparent (or `fill`) image of the cell's size.
    static QImage Paint(const QStyledItemDelegate& delegate, const QRect& rect,
                        const QModelIndex& index = {}, QColor fill = Qt::transparent) {
        // The image reaches from (0, 0) to the cell's last pixel, so a 30 x 20 cell at (10, 5)
        // gives a 40 x 25 image and keeps its own coordinates.
        QImage image(rect.right() + 1, rect.bottom() + 1, QImage::Format_ARGB32);
        image.fill(fill);
        QPainter painter(&image);
        delegate.paint(&painter, Option(rect), index);
        painter.end();
        return image;
    }

    // Ink is any pixel with alpha above 0, so it tells paint from ground only on a transparent
    // fill. An area outside the image is cut to nothing and has no ink.
    static bool HasInk(const QImage& image, QRect area) {
        area = area.intersected(image.rect());
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (qAlpha(image.pixel(x, y)) > 0) return true;
        return false;
    }

    QPalette savedPalette_ = QApplication::palette();
    DesignMetrics savedMetrics_ = CurrentDesignMetrics();
    HighContrastPalette savedContrast_ = CurrentHighContrastPalette();
};

}  // namespace kavo::host::linux_client
