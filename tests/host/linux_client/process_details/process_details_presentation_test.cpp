/*
 * Checks how process details become text and how the environment table filters and copies. The
 * text functions are called with hand-built details, and their output is compared character by
 * character, including quoting, the cut of very long command lines and the grouping of
 * descriptors. The widget tests share a fixture with five variables and work through the widget's
 * filter, table selection and clipboard. No process is inspected, so the read status is set by
 * hand wherever it matters.
 */
#include "host/linux_client/process_details/process_details_presentation.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include "host/linux_client/process_details/process_environment_widget.h"
#include "tests/host/linux_client/support/context_tagging_translator.h"

namespace kavo::host::linux_client {
namespace {

using providers::DetailReadStatus;
using providers::ProcessDescriptorEntry;
using providers::ProcessDetails;

TEST(QuoteCommandLine, QuotesOnlyArgumentsThatNeedIt) {
    struct Case {
        std::vector<std::string> arguments;
        std::string expected;
    };
    const Case cases[] = {
        {{"/usr/bin/tool", "a b", "", "x\"y\\"}, "/usr/bin/tool \"a b\" \"\" \"x\\\"y\\\\\""},
        {{"C:\\dir"}, "C:\\dir"},
        {{"tab\there", "line\nfeed", "cr\r"}, "\"tab\there\" \"line\nfeed\" \"cr\r\""},
        {{"-v", "--name=x"}, "-v --name=x"},
        {{""}, "\"\""},
        {{}, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(QuoteCommandLine(c.arguments), c.expected);
}

TEST(CommandLineSectionText, FollowsTheReadStatus) {
    ProcessDetails details;
    // Freshly made details count as unavailable until a status is set.
    EXPECT_EQ(CommandLineSectionText(details), "Unavailable");
    details.argumentsStatus = DetailReadStatus::accessDenied;
    EXPECT_EQ(CommandLineSectionText(details), "Access denied");
    details.argumentsStatus = DetailReadStatus::available;
    // Read successfully but without arguments, which is told apart from a failed read.
    EXPECT_EQ(CommandLineSectionText(details), "None");
    // The byte 0xff is not valid UTF-8. Both sides pass through the same conversion, so the test
    // asks only that the byte is replaced and does not spoil the rest.
    details.arguments = {"sh", "-c", "echo \xff"};
    EXPECT_EQ(CommandLineSectionText(details), QString::fromUtf8("sh -c \"echo \xff\""));
}

// A huge command line shows a bounded prefix, cut on a character boundary, and what is left.
TEST(CommandLineSectionText, ShowsABoundedPrefixOfAHugeCommandLine) {
    ProcessDetails details;
    details.argumentsStatus = DetailReadStatus::available;
    // Exactly at the limit the text is shown whole, with no line about further bytes. One letter
    // is one byte here, so size and limit can be compared directly.
    details.arguments = {std::string(kCommandLineShownBytes, 'a')};
    EXPECT_EQ(CommandLineSectionText(details).size(), qsizetype(kCommandLineShownBytes));

    details.arguments = {std::string(4 * 1024 * 1024, 'b')};
    const QString big = CommandLineSectionText(details);
    EXPECT_EQ(big.left(3), "bbb");
    EXPECT_TRUE(big.endsWith(
        QString::fromUtf8("\n… %1 more bytes").arg(4 * 1024 * 1024 - kCommandLineShownBytes)))
        << big.right(40).toStdString();

    // "é" is two bytes; the one that would be cut in half goes to the rest.
    details.arguments = {std::string(kCommandLineShownBytes - 1, 'c') + "\xC3\xA9" + "dd"};
    // The line is three bytes over the limit, and the cut would fall after the first byte of "é".
    // The shown part therefore ends one byte early, and the rest is 2 + 2 = 4 bytes.
    const QString split = CommandLineSectionText(details);
    EXPECT_TRUE(split.endsWith(QString::fromUtf8("c\n… 4 more bytes")))
        << split.right(30).toStdString();
}

// Only the shown part of a huge line is quoted; it must read exactly as the whole line quoted
// and then cut, and count the same bytes, wherever the cut falls (inside an escape, between
// arguments, in a quoted argument).
TEST(CommandLineSectionText, BoundedQuotingMatchesTheWholeLineCut) {
    const std::size_t n = kCommandLineShownBytes;
    // With n as the limit, the fourth case is n - 1 letters and a space, so the cut falls exactly
    // between arguments and `"" b` leaves 4 bytes. In the third, for an even n, an opening quote
    // and two-byte escapes put the cut in the middle of an escape. In the last, "a b" and a space
    // take 6 bytes, so one c, a space and the 5 bytes of the quoted argument remain: 7.
    const std::vector<std::vector<std::string>> cases = {
        {std::string(n - 3, 'a'), "x\\\"y", "tail"},     {"prog", std::string(n, ' ')},
        {std::string(n / 2, '"'), std::string(n, '\\')}, {std::string(n - 1, 'a'), "", "b"},
        {"a b", std::string(n - 5, 'c'), "d\te"},
    };
    for (const auto& arguments : cases) {
        ProcessDetails details;
        details.argumentsStatus = DetailReadStatus::available;
        details.arguments = arguments;
        std::string whole = QuoteCommandLine(arguments);
        // Guards the unsigned subtraction below, which would wrap to a huge number if the line
        // were shorter than the limit.
        ASSERT_GT(whole.size(), n);
        const std::size_t more = whole.size() - n;
        // The cases are pure ASCII, so cutting at a byte cannot split a character and no
        // correction is needed.
        whole.resize(n);
        EXPECT_EQ(CommandLineSectionText(details),
                  QString::fromUtf8(whole) + QString::fromUtf8("\n… %1 more bytes").arg(more));
    }
}

// Later equals signs belong to the value, so A=B=C is A with B=C. Without a sign the whole text is
// the name and the value is empty; a leading sign gives an empty name. The original line is kept
// as well, because FOO could not be told from FOO= by its parts.
TEST(ParseEnvironmentEntries, SplitsAtTheFirstEqualsSign) {
    const auto entries = ParseEnvironmentEntries({"A=B=C", "FOO", "=x", "PATH=/bin"});
    // Must be fatal, because the loop uses the same index for the expected rows.
    ASSERT_EQ(entries.size(), 4u);
    const std::vector<std::array<QString, 3>> expected = {
        {"A", "B=C", "A=B=C"}, {"FOO", "", "FOO"}, {"", "x", "=x"}, {"PATH", "/bin", "PATH=/bin"}};
    for (std::size_t i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(entries[i].index, int(i));
        EXPECT_EQ(entries[i].name, expected[i][0]);
        EXPECT_EQ(entries[i].value, expected[i][1]);
        EXPECT_EQ(entries[i].line, expected[i][2]);
    }
}

class EnvironmentWidgetTest : public ::testing::Test {
  protected:
    EnvironmentWidgetTest()
        : widget(nullptr, "None", "Copy", "Value", "Variable", "Filter environment") {
        widget.ShowEntries(ParseEnvironmentEntries(
            {"PATH=/usr/bin", "HOME=/root", "MYPATH=x", "EDITOR=vi", "CLASS=/opt/Path/lib"}));
    }
    QString Clipboard() const { return QGuiApplication::clipboard()->text(); }
    // The numbers are rows of the table as currently filtered, not positions in the full list.
    // Each select call adds to the selection, so the old one is cleared first.
    void SelectRows(std::initializer_list<int> rows) {
        widget.Table()->clearSelection();
        for (const int row : rows) {
            // The Rows flag widens the selection from the first cell to the whole row, as a click
            // by the user would.
            widget.Table()->selectionModel()->select(
                widget.Table()->model()->index(row, 0),
                QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
    }
    ProcessEnvironmentWidget widget;
};

// PATH and MYPATH match by name, and CLASS matches through its value /opt/Path/lib. HOME and
// EDITOR contain the text in neither part.
TEST_F(EnvironmentWidgetTest, FilterMatchesNameOrValueInAnyCase) {
    widget.FilterEdit()->setText("path");
    QStringList names;
    for (const auto& entry : widget.ShownEntries()) names.append(entry.name);
    EXPECT_EQ(names, QStringList({"PATH", "MYPATH", "CLASS"}));
    EXPECT_EQ(widget.Table()->rowCount(), 3);
    // Table row 2 is CLASS, which was entry 4 of the full list. The cell carries that original
    // index, so a filtered row can be traced back to its entry.
    EXPECT_EQ(widget.Table()->item(2, 0)->data(Qt::UserRole).toInt(), 4);
    EXPECT_TRUE(widget.CopyButton()->isEnabled());

    // When nothing is left, the message takes the table's place and there is nothing to copy.
    widget.FilterEdit()->setText("nothing-matches");
    EXPECT_TRUE(widget.Table()->isHidden());
    EXPECT_FALSE(widget.MessageLabel()->isHidden());
    EXPECT_EQ(widget.MessageLabel()->text(), "None");
    EXPECT_FALSE(widget.CopyButton()->isEnabled());
}

// With no selection the copy covers the rows the filter lets through, not the full list.
TEST_F(EnvironmentWidgetTest, CopyTakesTheSelectionOrEveryShownLine) {
    QGuiApplication::clipboard()->setText("before");
    widget.FilterEdit()->setText("path");
    widget.CopyEntries();
    EXPECT_EQ(Clipboard(), "PATH=/usr/bin\nMYPATH=x\nCLASS=/opt/Path/lib");

    // Selected in reverse, yet copied from top to bottom: the order of the table decides, not the
    // order of selection.
    SelectRows({2, 0});
    widget.CopyEntries();
    EXPECT_EQ(Clipboard(), "PATH=/usr/bin\nCLASS=/opt/Path/lib");

    // Without the filter the five entries are back, so row 3 now means EDITOR.
    widget.FilterEdit()->clear();
    SelectRows({3});
    widget.CopyEntries();
    EXPECT_EQ(Clipboard(), "EDITOR=vi");
}

TEST_F(EnvironmentWidgetTest, AMessageEmptiesAndDisablesTheSection) {
    widget.ShowMessage("Access denied");
    EXPECT_TRUE(widget.ShownEntries().empty());
    EXPECT_EQ(widget.Table()->rowCount(), 0);
    EXPECT_TRUE(widget.Table()->isHidden());
    EXPECT_EQ(widget.MessageLabel()->text(), "Access denied");
    EXPECT_FALSE(widget.FilterEdit()->isEnabled());
    EXPECT_FALSE(widget.CopyButton()->isEnabled());
    // Copying with nothing shown must leave the clipboard alone and not overwrite it with an empty
    // text.
    QGuiApplication::clipboard()->setText("kept");
    widget.CopyEntries();
    EXPECT_EQ(Clipboard(), "kept");
}

TEST(DescriptorsSectionText, GroupLabelsAreTranslatedInTheWindowsContext) {
    // Never mentioned again: it takes effect simply by being alive, so it has to exist before the
    // text is built. The tag lands on the group label only, while the descriptor's own text stays
    // untranslated.
    const test::ContextTaggingTranslator translator;
    ProcessDetails details;
    details.descriptorsStatus = DetailReadStatus::available;
    details.descriptors = {{"pipe:[77]", ProcessDescriptorEntry::pipe}};
    EXPECT_EQ(DescriptorsSectionText(details), "QMainWindow|Pipes (1)\n  pipe:[77]");
}

// Groups follow the order of their labels, whatever order the descriptors came in: the socket is
// first in the list and last in the text. Inside a group the given order is kept, and kinds
// without entries get no heading.
TEST(DescriptorsSectionText, GroupsByKindInLabelOrder) {
    ProcessDetails details;
    details.descriptorsStatus = DetailReadStatus::available;
    details.descriptors = {{"socket:[123]", ProcessDescriptorEntry::socket},
                           {"/dev/null", ProcessDescriptorEntry::path},
                           {"pipe:[77]", ProcessDescriptorEntry::pipe},
                           {"/tmp/log", ProcessDescriptorEntry::path}};
    EXPECT_EQ(DescriptorsSectionText(details),
              "Files (2)\n  /dev/null\n  /tmp/log\nPipes (1)\n  pipe:[77]\nSockets (1)\n"
              "  socket:[123]");
    // The new entry is last in the list, yet its group goes between Files and Pipes.
    details.descriptors.push_back({"anon_inode:[eventfd]", ProcessDescriptorEntry::other});
    EXPECT_TRUE(
        DescriptorsSectionText(details).contains("Files (2)\n  /dev/null\n  /tmp/log\n"
                                                 "Other (1)\n  anon_inode:[eventfd]\n"
                                                 "Pipes (1)"));

    // An empty list reads as None only while the status is available. With the other two statuses
    // the status text is shown instead.
    details.descriptors.clear();
    EXPECT_EQ(DescriptorsSectionText(details), "None");
    details.descriptorsStatus = DetailReadStatus::accessDenied;
    EXPECT_EQ(DescriptorsSectionText(details), "Access denied");
    details.descriptorsStatus = DetailReadStatus::unavailable;
    EXPECT_EQ(DescriptorsSectionText(details), "Unavailable");
}

}  // namespace
}  // namespace kavo::host::linux_client
