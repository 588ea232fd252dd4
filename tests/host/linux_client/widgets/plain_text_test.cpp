/*
 * Checks that text chosen by a process appears character for character, not as markup, in
 * tooltips, labels and message boxes. The same samples feed all three tests. Tooltips are judged
 * by rendering them back to plain text, labels and boxes by their format and unchanged text. The
 * last test answers a modal box from a timer.
 */
#include "host/linux_client/widgets/plain_text.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTextDocument>
#include <QTimer>

namespace kavo::host::linux_client {
namespace {

// Texts a process can choose: its name, command line or executable path.
const QString kMarkup[] = {
    QStringLiteral("<img src=/dev/zero>"),
    QStringLiteral("<b>bold</b> & <a href=\"x\">link</a>"),
    QStringLiteral("/usr/bin/a  b\n<i>next line</i>"),
};

// What rich-text rendering of `html` shows.
QString Rendered(const QString& html) {
    QTextDocument document;
    document.setHtml(html);
    return document.toPlainText();
}

TEST(PlainTextTest, ToolTipsShowMarkupLiterally) {
    for (const QString& text : kMarkup) {
        const QString tip = PlainToolTip(text);
        // Qt guesses a tooltip's format from its text, so the escaped tip must still be taken for
        // rich text or its escapes would show.
        EXPECT_TRUE(Qt::mightBeRichText(tip)) << tip.toStdString();
        EXPECT_FALSE(tip.contains(QStringLiteral("<img"))) << tip.toStdString();
        // The third sample's double space and line break would collapse in ordinary HTML, so
        // equality also needs whitespace kept.
        EXPECT_EQ(Rendered(tip), text) << tip.toStdString();
    }
    EXPECT_TRUE(PlainToolTip(QString()).isEmpty());
}

TEST(PlainTextTest, LabelsAndMessageBoxesShowMarkupLiterally) {
    for (const QString& text : kMarkup) {
        QLabel label;
        SetPlainText(&label, text);
        EXPECT_EQ(label.textFormat(), Qt::PlainText);
        EXPECT_EQ(label.text(), text);

        const auto box = PlainMessageBox(nullptr, QMessageBox::Question, QStringLiteral("End"),
                                         text, QMessageBox::Yes | QMessageBox::No);
        EXPECT_EQ(box->textFormat(), Qt::PlainText);
        EXPECT_EQ(box->text(), text);
    }
}

// The box a confirmation runs is the plain one, and its answer comes back.
TEST(PlainTextTest, ShownMessageBoxIsPlainAndGivesTheAnswer) {
    // Differs from the expected format, so the last check fails if no box was seen.
    Qt::TextFormat seen = Qt::AutoText;
    QTimer answer;
    answer.setInterval(10);
    // Started before the blocking call, the timer fires inside the box's event loop.
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // No box is up yet; the repeating timer tries again 10 ms later.
        if (box == nullptr) return;
        answer.stop();
        seen = box->textFormat();
        box->button(QMessageBox::Yes)->click();
    });
    answer.start();
    EXPECT_EQ(ShowPlainMessageBox(nullptr, QMessageBox::Question, QStringLiteral("End process"),
                                  kMarkup[0], QMessageBox::Yes | QMessageBox::No),
              QMessageBox::Yes);
    EXPECT_EQ(seen, Qt::PlainText);
}

}  // namespace
}  // namespace kavo::host::linux_client
