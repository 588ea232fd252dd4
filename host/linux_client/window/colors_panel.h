#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QComboBox;
class QLabel;
class QSlider;
class QWidget;

namespace kavo::host::linux_client {

// The Colours pop-up's widgets, all null until it is first opened.
struct ColorsPanelWidgets {
    QWidget* panel = nullptr;
    QComboBox* theme = nullptr;
    QComboBox* displayColor = nullptr;
    QComboBox* vfdText = nullptr;
    QWidget* displayRow = nullptr;
    QWidget* saturationRow = nullptr;
    QLabel* saturationValue = nullptr;
    QSlider* saturation = nullptr;
    QWidget* bloomRow = nullptr;
    QLabel* bloomValue = nullptr;
    QSlider* bloom = nullptr;
    QLabel* highContrastNote = nullptr;
};

inline constexpr int kColorStrengthPositions = 11;

// Slider position 0..11 to colour strength 0..2: sevenths up to 1, then quarter steps.
double ColorStrengthForPosition(int position);
int PositionForColorStrength(double strength);

// Where the panel of `size` goes for an anchor button at `anchor` (global coordinates) on a
// screen whose available area is `screen`: above the button unless it would leave the top,
// left-aligned with it unless it would leave the right edge.
QPoint ColorsPanelPosition(const QRect& anchor, const QSize& size, const QRect& screen);

}  // namespace kavo::host::linux_client
