#pragma once

#include <QObject>
#include <QPointer>
#include <QRegion>

class QWidget;

namespace kavo::host::linux_client {

// Where the widget a recording films has changed since the last frame, so a frame re-renders
// only that part. Qt repaints a widget on screen whenever what it shows changes, so the paints
// since the last frame, mapped to the filmed widget, cover every change; moves, resizes, shows
// and hides add the geometry they uncover. A filmed widget that is not on screen (hidden, or its
// window not exposed) is painted only by the recording itself, so all of it counts as changed.
class RecordedPaintWatch : public QObject {
  public:
    explicit RecordedPaintWatch(QObject* parent = nullptr);

    // Watches `root` and its descendants, present and future; all of it counts as changed until
    // the first take.
    void Watch(QWidget* root);
    // The changed part of the root, in its coordinates, since the last take; clears it.
    QRegion TakeChangedRegion();
    // Whether the last take was all of the root because its paints were not followed (the first
    // take, the root shown, resized or given children, or off screen): the window may not show
    // it yet.
    bool LastTakeWasWhole() const { return lastTakeWhole_; }
    // Whether anything changed since the last take; clears it.
    bool TakeChanged() { return !TakeChangedRegion().isEmpty(); }

    // While one lives, paints are the frame's own rendering and change nothing.
    class Rendering {
      public:
        explicit Rendering(RecordedPaintWatch& watch) : watch_(watch) { ++watch_.rendering_; }
        ~Rendering() { --watch_.rendering_; }
        Rendering(const Rendering&) = delete;
        Rendering& operator=(const Rendering&) = delete;

      private:
        RecordedPaintWatch& watch_;
    };

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void WatchTree(QWidget* widget);
    void MarkWhole();
    // Adds `region`, given in `widget`'s coordinates, mapped to the root; ignored for a widget
    // outside the root's tree or in a window of its own.
    void Mark(const QWidget* widget, const QRegion& region);

    QPointer<QWidget> root_;
    QRegion changed_;
    bool whole_ = true;
    bool lastTakeWhole_ = false;
    int rendering_ = 0;
};

}  // namespace kavo::host::linux_client
