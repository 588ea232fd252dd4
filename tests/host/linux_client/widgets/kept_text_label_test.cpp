#include "host/linux_client/widgets/kept_text_label.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <string>

namespace kavo::host::linux_client {
namespace {

QImage Shown(QLabel& label) {
    QImage image(label.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(14, 19, 25));
    label.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// Set up as the popout's process rows are: a coloured style sheet, a fixed height, and texts
// both shorter and longer than the label.
void Prepare(QLabel& label, const QString& text, Qt::Alignment alignment) {
    label.setTextFormat(Qt::PlainText);
    label.setStyleSheet(QStringLiteral("color: #ff9af0c4;"));
    label.setAlignment(alignment);
    label.resize(120, 19);
    label.setText(text);
    label.ensurePolished();
}

// The label looks as QLabel draws the same text, and repaints with the same text, font and
// size lay it out no more.
TEST(KeptTextLabelTest, LooksAsQLabelAndLaysOutOnlyOnChange) {
    const QString texts[] = {QStringLiteral("kworker/3:1"), QStringLiteral("12.5%"),
                             QStringLiteral("a-process-name-wider-than-its-label")};
    const Qt::Alignment alignments[] = {Qt::AlignLeft | Qt::AlignVCenter,
                                        Qt::AlignRight | Qt::AlignVCenter};
    for (const QString& text : texts) {
        for (const Qt::Alignment alignment : alignments) {
            SCOPED_TRACE(text.toStdString() + " alignment " + std::to_string(int(alignment)));
            QLabel plain;
            KeptTextLabel kept;
            Prepare(plain, text, alignment);
            Prepare(kept, text, alignment);
            const QImage expected = Shown(plain);
            for (int paint = 0; paint < 3; ++paint) EXPECT_EQ(Shown(kept), expected);
            EXPECT_EQ(kept.LayoutCount(), 1);
        }
    }

    KeptTextLabel label;
    Prepare(label, QStringLiteral("bash"), Qt::AlignLeft | Qt::AlignVCenter);
    Shown(label);
    label.setText(QStringLiteral("zsh"));
    Shown(label);
    Shown(label);
    EXPECT_EQ(label.LayoutCount(), 2) << "a new text is laid out once";
}

// Rich or wrapped text is QLabel's to draw.
TEST(KeptTextLabelTest, LeavesRichAndWrappedTextToQLabel) {
    KeptTextLabel rich;
    Prepare(rich, QStringLiteral("<b>bold</b>"), Qt::AlignLeft);
    rich.setTextFormat(Qt::RichText);
    KeptTextLabel wrapped;
    Prepare(wrapped, QStringLiteral("two words"), Qt::AlignLeft);
    wrapped.setWordWrap(true);
    for (KeptTextLabel* label : {&rich, &wrapped}) {
        Shown(*label);
        EXPECT_EQ(label->LayoutCount(), 0);
    }
}

}  // namespace
}  // namespace kavo::host::linux_client
