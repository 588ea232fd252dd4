#pragma once

#include <QCheckBox>
#include <QRect>

namespace kavo::host::linux_client {

// Where the parts of a switch go for one paint.
struct SwitchGeometry {
    QRect track;
    QRect knob;
    QRect text;
    QRect focus;
};

// A check box drawn as an on/off switch: a rounded track with a round knob and the text beside
// it. Every check-box behaviour stays; the whole widget is the hit area.
class LinuxSwitch : public QCheckBox {
  public:
    explicit LinuxSwitch(const QString& text = {}, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    static SwitchGeometry ComputeGeometry(const QRect& rect, bool checked,
                                          Qt::LayoutDirection direction, double scale);

  protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override;

  private:
    bool hovered_ = false;
};

}  // namespace kavo::host::linux_client
