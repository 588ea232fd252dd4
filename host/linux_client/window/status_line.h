#pragma once

#include <QString>
#include <QWidget>
#include <vector>

class QLabel;

namespace kavo::host::linux_client {

// The status bar's line: a rich text (health, process count, the address link) followed by a
// plain tail (the sample's generation), each in a label of its own so a new generation does not
// lay the markup out again. In less room than it needs the tail gives way first, then the line
// is cut at its end with "…"; the tool tip then reads the whole line. A link cut short still
// works, so the address stays a way to its device as long as any of it shows.
class StatusLine : public QWidget {
  public:
    explicit StatusLine(QWidget* parent = nullptr);

    QLabel* Label() const { return label_; }
    QLabel* Tail() const { return tail_; }

    // Rich text; nothing is laid out again when it is the one shown already.
    void SetMarkup(const QString& markup);
    const QString& Markup() const { return markup_; }
    // Plain text after the markup; empty hides it.
    void SetTail(const QString& text);

    // The whole line as plain text, whatever the room left out.
    QString FullText() const { return plain_ + tail_text_; }
    // Whether the room left anything out.
    bool IsCut() const { return cut_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    struct Run {
        QString text;
        QString href;
    };
    int Advance(const QString& text) const;
    // The markup's width, measured once per text and font: a new generation each sample
    // measures only the tail.
    int HeadAdvance() const;
    int TailAdvance() const;
    // The labels' height: measured again only when a text changes in more than its digits or
    // the font changes, since laying the rich text out for it costs more than the new text.
    int HintHeight() const;
    void ForgetMeasures();
    // Forgets what depends on the font as well as on the text.
    void ForgetFontMeasures();
    // Asks the bar for a new layout only when the size hint moved.
    void AnnounceSizeHint();
    QString ElidedMarkup(int width) const;
    void Fit();

    QLabel* label_ = nullptr;
    QLabel* tail_ = nullptr;
    QString markup_;
    QString plain_;
    QString tail_text_;
    std::vector<Run> runs_;
    bool cut_ = false;
    mutable int head_advance_ = -1;
    mutable int tail_advance_ = -1;
    mutable int hint_height_ = -1;
    // The labels' texts when `hint_height_` was measured.
    mutable QString measured_label_;
    mutable QString measured_tail_;
    QSize announced_hint_;
    // The cut markup and the room it was cut for, kept while text and font stay.
    QString elided_;
    int elided_room_ = -1;
};

}  // namespace kavo::host::linux_client
