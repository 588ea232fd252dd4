/*
 * Checks which accessible interface a widget gets from its class or its marking properties, and
 * which role, name, value and description that interface then reports. The fixture installs the
 * factory before a test body runs and keeps a recorder that holds accessibility switched on
 * meanwhile. Widgets are reached through QAccessible::queryAccessibleInterface, and one test also
 * calls the factory directly to see when it declines. Qt caches the interface per object, so the
 * text tests query once, change the widget and read again: the texts have to follow the widget's
 * present state.
 */
#include "host/linux_client/widgets/accessibility_factory.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <memory>

#include "host/linux_client/widgets/cell_grid_accessible.h"
#include "host/linux_client/widgets/cpu_core_grid.h"
#include "host/linux_client/widgets/history_graph.h"
#include "host/linux_client/widgets/vfd_meter.h"
#include "tests/host/linux_client/widgets/accessibility_recorder.h"

namespace kavo::host::linux_client {
namespace {

// Both a label and a cell grid. Without Q_OBJECT its meta-object still says QLabel, so Qt asks the
// factory about it under that name, and only a look at the object itself tells it from a plain
// label.
class GridLabel : public QLabel, public AccessibleCellGrid {
  public:
    bool HasCellValues() const override { return false; }
    int CellCount() const override { return 0; }
    QString CellName(int) const override { return {}; }
    QString CellDescription(int) const override { return {}; }
    std::optional<double> CellValue(int) const override { return std::nullopt; }
    QRect CellRect(int) const override { return {}; }
};

class AccessibilityFactoryTest : public ::testing::Test {
  protected:
    // Repeated for each test that runs in the same process, so installing has to bear being done
    // more than once.
    void SetUp() override { InstallAccessibilityFactory(); }
    // Widgets local to a test body are destroyed before this member, so they go while
    // accessibility is still on and the recording handler is still in place.
    test::AccessibilityRecorder recorder;
};

TEST_F(AccessibilityFactoryTest, PicksTheInterfaceByMarkingAndClass) {
    // Hands the widget back so that marking fits inside the table's initialisers.
    auto ranked = [](QWidget* w) {
        w->setProperty("kavoAccessibleRanked", true);
        return w;
    };
    auto flagged = [](QWidget* w, const char* property) {
        w->setProperty(property, true);
        return w;
    };
    // Marks are set against classes on purpose: the ranked mark makes a grid a List but leaves a
    // button a Button, and the chart mark makes a bare QWidget a Chart but leaves a meter a
    // ProgressBar. The core grid and the history graph need no mark.
    const struct {
        const char* what;
        std::unique_ptr<QWidget> widget;
        QAccessible::Role role;
    } cases[] = {
        {"ranked grid", std::unique_ptr<QWidget>(ranked(new GridLabel)), QAccessible::List},
        {"ranked button", std::unique_ptr<QWidget>(ranked(new QPushButton)), QAccessible::Button},
        {"core grid", std::make_unique<CpuCoreGridWidget>(), QAccessible::List},
        {"plain label", std::make_unique<QLabel>(), QAccessible::StaticText},
        {"readout", std::unique_ptr<QWidget>(flagged(new QLabel, "kavoVfdReadout")),
         QAccessible::StaticText},
        {"meter marked as chart",
         std::unique_ptr<QWidget>(flagged(new VfdMeterWidget(Qt::Vertical), "kavoAccessibleChart")),
         QAccessible::ProgressBar},
        {"chart", std::unique_ptr<QWidget>(flagged(new QWidget, "kavoAccessibleChart")),
         QAccessible::Chart},
        {"history graph", std::make_unique<GraphWidget>(), QAccessible::Chart},
    };
    for (const auto& c : cases) {
        // Qt's cache owns the interface and drops it with the widget, so it is not deleted here.
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(c.widget.get());
        ASSERT_NE(face, nullptr) << c.what;
        EXPECT_EQ(face->role(), c.role) << c.what;
    }
    // The factory itself leaves a plain label to Qt's own interface.
    QLabel plain;
    // A null return is how a factory declines, and Qt then tries the others. Qt also walks up the
    // class chain, asking about the same label as QLabel and then as QFrame, so the factory has to
    // decline under both names.
    EXPECT_EQ(CreateAccessibleInterface(QStringLiteral("QLabel"), &plain), nullptr);
    EXPECT_EQ(CreateAccessibleInterface(QStringLiteral("QFrame"), &plain), nullptr);
    EXPECT_EQ(CreateAccessibleInterface(QStringLiteral("QWidget"), nullptr), nullptr);
    EXPECT_EQ(CellGridValuesChangedHook, &NotifyCellGridValuesChanged);
}

// With no description set, the summary serves as value and description alike; a description of the
// widget's own replaces only the latter.
TEST_F(AccessibilityFactoryTest, GraphReadsItsSummaryUnlessDescribed) {
    GraphWidget graph;
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&graph);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->text(QAccessible::Value), graph.AccessibleSummary());
    EXPECT_EQ(face->text(QAccessible::Description), graph.AccessibleSummary());
    graph.setAccessibleDescription(QStringLiteral("CPU history"));
    EXPECT_EQ(face->text(QAccessible::Description), QStringLiteral("CPU history"));
    EXPECT_EQ(face->text(QAccessible::Value), graph.AccessibleSummary());
}

TEST_F(AccessibilityFactoryTest, MeterReadsItsLiveState) {
    VfdMeterWidget meter(Qt::Vertical);
    meter.SetTitle(QStringLiteral("CPU"));
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&meter);
    ASSERT_NE(face, nullptr);
    ASSERT_NE(face->valueInterface(), nullptr);
    EXPECT_EQ(face->valueInterface()->currentValue().toDouble(), 0.0) << "no value yet";
    EXPECT_EQ(face->valueInterface()->maximumValue().toDouble(), 100.0);
    // The title stands in as the name until an accessible name is set; the last lines show that
    // the explicit name then wins.
    EXPECT_EQ(face->text(QAccessible::Name), QStringLiteral("CPU"));

    // Nothing, blanks, an em dash and an em dash between blanks all count as no reading, so none
    // of them is passed on as it stands.
    for (const QString& text :
         {QString(), QStringLiteral("   "), QString(QChar(0x2014)), QStringLiteral(" \u2014 ")}) {
        meter.SetValueText(text);
        EXPECT_EQ(face->text(QAccessible::Value), QStringLiteral("Unavailable"))
            << text.toStdString();
    }
    // Text and number travel separately: the text feeds Value and Description, the number feeds
    // the value interface. The blanks ignored when looking for a dash are kept in a real reading.
    meter.SetValueText(QStringLiteral(" 42% "));
    meter.SetValue(42.0);
    EXPECT_EQ(face->text(QAccessible::Value), QStringLiteral(" 42% "));
    EXPECT_EQ(face->text(QAccessible::Description), QStringLiteral(" 42% "));
    EXPECT_EQ(face->valueInterface()->currentValue().toDouble(), 42.0);
    meter.setAccessibleDescription(QStringLiteral("Processor load"));
    EXPECT_EQ(face->text(QAccessible::Description), QStringLiteral("Processor load"));
    EXPECT_EQ(face->text(QAccessible::Value), QStringLiteral(" 42% "));
    meter.setAccessibleName(QStringLiteral("Load"));
    EXPECT_EQ(face->text(QAccessible::Name), QStringLiteral("Load"));
}

// Unlike the meter, a readout label with no text reads as empty; only the dash becomes
// "Unavailable".
TEST_F(AccessibilityFactoryTest, ReadoutLabelReadsEmptyAsEmpty) {
    QLabel label;
    // Set before the first query, because the interface chosen then is the one Qt caches.
    label.setProperty("kavoVfdReadout", true);
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&label);
    ASSERT_NE(face, nullptr);
    EXPECT_TRUE(face->text(QAccessible::Value).isEmpty());
    EXPECT_TRUE(face->text(QAccessible::Name).isEmpty());
    label.setText(QString(QChar(0x2014)));
    EXPECT_EQ(face->text(QAccessible::Value), QStringLiteral("Unavailable"));
    // Once the label has a title, the title is its name and the shown text is its description.
    label.setProperty("vfdTitle", QStringLiteral("GPU"));
    label.setText(QStringLiteral("3.1 GHz"));
    EXPECT_EQ(face->text(QAccessible::Name), QStringLiteral("GPU"));
    EXPECT_EQ(face->text(QAccessible::Description), QStringLiteral("3.1 GHz"));
}

}  // namespace
}  // namespace kavo::host::linux_client
