#pragma once

#include <QObject>
#include <QPointer>
#include <vector>

class QWidget;

namespace kavo::host::linux_client {

// Whether the widgets a recording films have painted since the last frame, for
// `ScreenRecordingSession::contentChanged`. Qt repaints a widget on screen whenever what it
// shows changes, so a frame with no paint since the last one would draw the same picture. A
// watched widget that is not on screen (hidden, or its window not exposed) is painted only by
// the recording itself, so it always counts as changed.
class RecordedPaintWatch : public QObject {
  public:
    explicit RecordedPaintWatch(QObject* parent = nullptr);

    // Watches `root` and its descendants, present and future.
    void Watch(QWidget* root);
    // True when a watched widget painted since the last call, or when that cannot be known.
    bool TakeChanged();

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

    std::vector<QPointer<QWidget>> roots_;
    bool painted_ = true;
    int rendering_ = 0;
};

}  // namespace kavo::host::linux_client
