/*
 * Shows rich text and a plain tail in two side-by-side labels and fits them to the widget's width.
 * SetMarkup flattens the markup into runs plus one plain string, from which the width is measured
 * and a shortened markup is built. New text, a resize, a show and a font or style change all lead
 * to Fit, which decides what is shown. Measures are cached with -1 for "not measured", so whatever
 * changes a text or the font must reset the matching caches before it calls Fit.
 */
#include "host/linux_client/window/status_line.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QLabel>
#include <QTextBlock>
#include <QTextDocument>
#include <algorithm>
#include <climits>
#include <cmath>

#include "host/linux_client/widgets/plain_text.h"
#include "host/linux_client/widgets/store_if_changed.h"

namespace kavo::host::linux_client {
namespace {

// Whether two texts differ at most in which digits they hold: all digits come from one font
// and stand on one line, so such texts lay out to the same height.
bool SameButDigits(const QString& a, const QString& b) {
    if (a.size() != b.size()) return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        const QChar x = a[i], y = b[i];
        if (x != y && !(x.isDigit() && y.isDigit())) return false;
    }
    return true;
}

}  // namespace

StatusLine::StatusLine(QWidget* parent) : QWidget(parent) {
    // The line takes the room the bar's fixed parts leave and fits itself into it.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    label_ = new QLabel(this);
    label_->setObjectName(QStringLiteral("StatusMessage"));
    label_->setTextFormat(Qt::RichText);
    label_->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    label_->setOpenExternalLinks(false);
    tail_ = new QLabel(this);
    tail_->setObjectName(QStringLiteral("StatusGeneration"));
    tail_->setTextFormat(Qt::PlainText);
    tail_->setVisible(false);
    // A text size change reaches the labels, not this widget.
    label_->installEventFilter(this);
    tail_->installEventFilter(this);
}

void StatusLine::SetMarkup(const QString& markup) {
    // markup_ starts out empty, so the text alone would make a first call with empty markup look
    // like a repeat. Filled runs_ show that a markup was really taken in.
    if (markup == markup_ && !runs_.empty()) return;
    markup_ = markup;
    ForgetMeasures();
    runs_.clear();
    plain_.clear();
    QTextDocument document;
    document.setHtml(markup);
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        // Blocks are joined by one space, in runs_ and plain_ alike. The two must spell the same
        // text, because ElidedMarkup counts characters in plain_ and spends them on the runs.
        if (block != document.begin()) {
            runs_.push_back({QStringLiteral(" "), QString()});
            plain_ += u' ';
        }
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            runs_.push_back({fragment.text(), fragment.charFormat().anchorHref()});
            plain_ += fragment.text();
        }
    }
    // Markup without text still leaves one empty run, which marks it as set for the check at the
    // top.
    if (runs_.empty()) runs_.push_back({});
    Fit();
    AnnounceSizeHint();
}

void StatusLine::SetTail(const QString& text) {
    if (!StoreIfChanged(tail_text_, text)) return;
    // Only the tail's width is dropped; the head's width and the cut markup do not depend on the
    // tail.
    tail_advance_ = -1;
    tail_->setText(text);
    Fit();
    AnnounceSizeHint();
}

void StatusLine::AnnounceSizeHint() {
    // The tail changes on every sample, mostly to a text of the same width; laying the whole
    // bar out again for a hint that did not move would change nothing.
    const QSize hint = sizeHint();
    if (StoreIfChanged(announced_hint_, hint)) updateGeometry();
}

int StatusLine::Advance(const QString& text) const {
    if (text.isEmpty()) return 0;
    // Rounds up and adds a pixel so the label is not narrower than its text: 57.2 becomes 59.
    return int(std::ceil(QFontMetricsF(label_->font()).horizontalAdvance(text))) + 1;
}

void StatusLine::ForgetMeasures() {
    head_advance_ = -1;
    // A widget's width is not negative, so -1 matches no room and Fit has to cut the markup again.
    elided_room_ = -1;
}

void StatusLine::ForgetFontMeasures() {
    ForgetMeasures();
    tail_advance_ = -1;
    hint_height_ = -1;
}

int StatusLine::HeadAdvance() const {
    if (head_advance_ < 0) head_advance_ = Advance(plain_);
    return head_advance_;
}

int StatusLine::TailAdvance() const {
    if (tail_advance_ < 0) tail_advance_ = Advance(tail_text_);
    return tail_advance_;
}

int StatusLine::HintHeight() const {
    if (hint_height_ < 0 || !SameButDigits(label_->text(), measured_label_) ||
        !SameButDigits(tail_->text(), measured_tail_)) {
        hint_height_ = std::max(label_->sizeHint().height(), tail_->sizeHint().height());
        measured_label_ = label_->text();
        measured_tail_ = tail_->text();
    }
    return hint_height_;
}

QSize StatusLine::sizeHint() const { return {HeadAdvance() + TailAdvance(), HintHeight()}; }

QSize StatusLine::minimumSizeHint() const { return {0, label_->minimumSizeHint().height()}; }

QString StatusLine::ElidedMarkup(int width) const {
    // Takes off the spare pixel that Advance adds, so the cut text still fits the given width.
    const QString elided =
        QFontMetricsF(label_->font()).elidedText(plain_, Qt::ElideRight, std::max(0, width - 1));
    qsizetype keep = elided.size();
    // The ellipsis is not part of the runs; it is dropped from the count here and put back after
    // the last run.
    if (elided.endsWith(QChar(0x2026))) --keep;
    keep = std::min(keep, plain_.size());
    QString markup;
    for (const Run& run : runs_) {
        if (keep <= 0) break;
        // Cuts before escaping, so an entity such as &amp; is not split. With runs of 8 and 4
        // characters and keep at 10, the first goes in whole, the second gives 2, and keep falls
        // to -2, which ends the loop.
        const QString part = run.text.left(keep).toHtmlEscaped();
        keep -= run.text.size();
        markup += run.href.isEmpty()
                      ? part
                      : QStringLiteral("<a href=\"%1\">%2</a>").arg(run.href.toHtmlEscaped(), part);
    }
    return markup + QChar(0x2026);
}

void StatusLine::Fit() {
    // Before the bar is laid out its width means nothing: the line shows whole.
    const int room = isVisible() ? width() : INT_MAX;
    const int head = HeadAdvance();
    const int tail = TailAdvance();
    // With a head of 200 and a tail of 60, a room of 260 shows both, 259 drops the tail, and 199
    // also cuts the head.
    const bool tailShown = !tail_text_.isEmpty() && head <= room - tail;
    QString shown = markup_;
    int headWidth = head;
    if (head > room) {
        // The cut markup is reused while the room stays the same, so a new tail does not elide the
        // head again.
        if (room != elided_room_) {
            elided_ = ElidedMarkup(room);
            elided_room_ = room;
        }
        shown = elided_;
        headWidth = room;
    }
    cut_ = head > room || (!tail_text_.isEmpty() && !tailShown);
    if (label_->text() != shown) label_->setText(shown);
    const QString tip = cut_ ? FullText() : QString();
    if (label_->accessibleDescription() != tip) {
        SetPlainToolTip(label_, tip);
        SetPlainToolTip(tail_, tip);
        SetPlainToolTip(this, tip);
    }
    label_->setGeometry(0, 0, std::max(0, headWidth), height());
    tail_->setGeometry(headWidth, 0, tailShown ? tail : 0, height());
    tail_->setVisible(tailShown);
}

bool StatusLine::event(QEvent* event) {
    const bool handled = QWidget::event(event);
    // The caches go before Fit runs, or it would place the labels by the old font's widths. On
    // Show the widget already counts as visible, so Fit uses its real width.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        ForgetFontMeasures();
    if (event->type() == QEvent::Show || event->type() == QEvent::FontChange ||
        event->type() == QEvent::StyleChange)
        Fit();
    return handled;
}

bool StatusLine::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        ForgetFontMeasures();
        Fit();
        updateGeometry();
    }
    // The event is only observed here; the label still gets it unless the base class filters it
    // out.
    return QWidget::eventFilter(watched, event);
}

void StatusLine::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Fit();
}

}  // namespace kavo::host::linux_client
