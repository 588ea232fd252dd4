#pragma once

#include <QFont>
#include <QLabel>
#include <QString>
#include <QStringList>

#include "host/linux_client/widgets/kept_text_line.h"

// A popout line whose figure reads whole in a narrow tile. The popout is a fixed 289 design
// pixels wide in most skins, so a reading, its caption and a translated title share little
// room; what gives way is the caption and the note, then the size, and only last the figure.
namespace kavo::host::linux_client {

// The smallest size a popout text shrinks to, in design points.
inline constexpr double kPopoutReadableFloorPoints = 7.0;

// The ways of saying one thing, longest first ("R: 1.2 MB/sec (stale)", "R: 1.2 MB/sec",
// "1.2 MB/sec"). The label shows the longest way that fits, at the largest size from its font's
// down to the readable floor; only when the shortest way does not fit at the floor is it cut,
// ending in "…". The whole first way is its accessible name, and its tool tip whenever
// something gave way.
class PopoutFittedLabel : public QLabel {
  public:
    PopoutFittedLabel(const QString& text, QWidget* parent);

    // Nothing when unchanged; an empty list is an empty text.
    void SetTexts(const QStringList& ways);
    void SetFullText(const QString& text) { SetTexts(QStringList{text}); }
    QString FullText() const { return ways_.isEmpty() ? QString() : ways_.front(); }

    // With this set the label asks its layout for the width of its whole text at its font.
    void SetSizeToText(bool sizeToText);
    // The width the shortest way needs at the floor: what the label must be given to show its
    // figure whole.
    int NeededWidth() const;
    // The width the shortest way needs at the label's own font: with that much it does not
    // shrink.
    int WholeWidth() const;

    // What a paint draws now, for tests.
    QString ShownText() const { return Fitted().text; }
    QFont ShownFont() const { return Fitted().font; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    struct Fit {
        QStringList ways;
        QFont baseFont;
        int width = -1;
        QString text;
        QFont font;
        bool gaveWay = false;
    };
    const Fit& Fitted() const;
    QFont FloorFont() const;

    QStringList ways_;
    bool sizeToText_ = false;
    mutable Fit fit_;
    mutable struct {
        QStringList ways;
        QFont baseFont;
        int atFloor = -1;
        int atFont = -1;
    } need_;
    void MeasureNeeds() const;
    KeptTextLine line_;
};

}  // namespace kavo::host::linux_client
