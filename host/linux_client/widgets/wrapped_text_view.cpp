#include "host/linux_client/widgets/wrapped_text_view.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>
#include <cmath>

namespace kavo::host::linux_client {

namespace {

// Width asked for when the layout has no width yet: wide enough for a short command line, small
// enough that a long one never sets the window's width.
constexpr int kPreferredCharacters = 60;

}  // namespace

WrappedTextView::WrappedTextView(QWidget* parent, int maximumLines)
    : QPlainTextEdit(parent), maximumLines_(std::max(1, maximumLines)) {
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAnywhere);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setBackgroundVisible(false);
    viewport()->setAutoFillBackground(false);
    document()->setDocumentMargin(0);
    QSizePolicy policy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void WrappedTextView::setText(const QString& text) {
    if (text == text_ && !document()->isEmpty()) return;
    text_ = text;
    setPlainText(text_);
    Invalidate();
}

void WrappedTextView::Invalidate() {
    measuredWidth_ = -1;
    updateGeometry();
}

void WrappedTextView::resizeEvent(QResizeEvent* event) {
    QPlainTextEdit::resizeEvent(event);
    // The height this view asks for depends on its width: a new width asks the layout again.
    if (event->size().width() != event->oldSize().width() && event->oldSize().width() >= 0)
        updateGeometry();
}

void WrappedTextView::changeEvent(QEvent* event) {
    QPlainTextEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) Invalidate();
}

int WrappedTextView::heightForWidth(int width) const {
    if (width == measuredWidth_) return measuredHeight_;
    const QMargins margins = contentsMargins();
    const QMargins viewportMargins = this->viewportMargins();
    const qreal lineWidth =
        std::max(1, width - margins.left() - margins.right() - viewportMargins.left() -
                        viewportMargins.right() - verticalScrollBar()->sizeHint().width());

    // Lay out only as many lines as can be shown: the rest scrolls. Every shown character is
    // at least a pixel wide, so the shown lines lie within this prefix of each paragraph, and a
    // megabyte of text costs no more to measure than a screenful.
    const qsizetype shownCharacters = qsizetype(maximumLines_) * (qsizetype(lineWidth) + 1);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAnywhere);
    qreal height = 0;
    int lines = 0;
    qsizetype start = 0;
    while (lines < maximumLines_) {
        qsizetype end = text_.indexOf(u'\n', start);
        if (end < 0) end = text_.size();
        QTextLayout layout(text_.mid(start, std::min(end - start, shownCharacters)), font());
        layout.setTextOption(option);
        layout.beginLayout();
        const int linesBefore = lines;
        for (; lines < maximumLines_; ++lines) {
            QTextLine line = layout.createLine();
            if (!line.isValid()) break;
            line.setLineWidth(lineWidth);
            height += line.height();
        }
        layout.endLayout();
        // An empty paragraph still takes a line.
        if (lines == linesBefore && lines < maximumLines_) {
            height += QFontMetricsF(font()).height();
            ++lines;
        }
        if (end >= text_.size()) break;
        start = end + 1;
    }

    measuredWidth_ = width;
    measuredHeight_ = int(std::ceil(height)) + margins.top() + margins.bottom() +
                      viewportMargins.top() + viewportMargins.bottom();
    return measuredHeight_;
}

QSize WrappedTextView::sizeHint() const {
    const int width = fontMetrics().averageCharWidth() * kPreferredCharacters;
    return {width, heightForWidth(this->width() > 0 ? this->width() : width)};
}

QSize WrappedTextView::minimumSizeHint() const { return {0, fontMetrics().lineSpacing()}; }

}  // namespace kavo::host::linux_client
