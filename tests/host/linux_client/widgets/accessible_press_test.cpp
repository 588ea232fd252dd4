/*
 * Drives accessible presses and plain tool tips through Qt's own interfaces. A callback given to
 * SetAccessiblePress has to run when the press action is invoked, and text given to
 * SetPlainToolTip has to come back as a description without its markup. Either call may come after
 * Qt has cached an interface for the widget, so the tests query one beforehand in places and query
 * again afterwards instead of keeping the old pointer. The factory has to be installed before the
 * first query, which the fixture sees to.
 */
#include "host/linux_client/widgets/accessible_press.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <memory>

#include "host/linux_client/widgets/accessibility_factory.h"
#include "host/linux_client/widgets/elided_label.h"
#include "host/linux_client/widgets/plain_text.h"
#include "host/linux_client/widgets/vfd_meter.h"

// What a screen reader meets on widgets that act without being buttons, and on widgets whose
// tool tip is wrapped in markup so that it shows literally.
namespace kavo::host::linux_client {
namespace {

// The tests read interfaces directly and count no events, so no recorder is needed.
class AccessiblePressTest : public ::testing::Test {
  protected:
    void SetUp() override { InstallAccessibilityFactory(); }
};

// Queries afresh on each call, so it finds the interface that replaced an earlier one. Null means
// either no interface or one that offers no actions.
QAccessibleActionInterface* Actions(QWidget* widget) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible ? accessible->actionInterface() : nullptr;
}

TEST_F(AccessiblePressTest, PressableWidgetsKeepTheirKindAndRunTheirPress) {
    // The given role is what the caller asks for, the expected one what is reported. They differ
    // only for the meter, which is given Button and still reports ProgressBar.
    const struct {
        const char* what;
        std::unique_ptr<QWidget> widget;
        QAccessible::Role given;
        QAccessible::Role expected;
    } cases[] = {
        {"card", std::make_unique<QFrame>(), QAccessible::Button, QAccessible::Button},
        {"link label", std::make_unique<QLabel>(), QAccessible::Link, QAccessible::Link},
        // A meter stays a meter: its value is what it shows.
        {"meter", std::make_unique<VfdMeterWidget>(Qt::Vertical), QAccessible::Button,
         QAccessible::ProgressBar},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.widget->setAccessibleName(QStringLiteral("Memory"));
        // An interface made before the press is replaced by the pressable one.
        ASSERT_NE(QAccessible::queryAccessibleInterface(c.widget.get()), nullptr);
        // The callback refers to this iteration's counter while the widget lives on in the table,
        // so presses have to happen within the iteration.
        int presses = 0;
        SetAccessiblePress(c.widget.get(), c.given, [&presses] { ++presses; });

        // Asked for again because setting the press replaces the interface; a pointer kept from
        // before could be stale.
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(c.widget.get());
        ASSERT_NE(accessible, nullptr);
        EXPECT_EQ(accessible->role(), c.expected);
        EXPECT_EQ(accessible->text(QAccessible::Name), QStringLiteral("Memory"));
        QAccessibleActionInterface* actions = Actions(c.widget.get());
        ASSERT_NE(actions, nullptr);
        ASSERT_FALSE(actions->actionNames().isEmpty());
        // Press has to be the first action listed, not merely one of them.
        EXPECT_EQ(actions->actionNames().front(), QAccessibleActionInterface::pressAction());
        actions->doAction(QAccessibleActionInterface::pressAction());
        EXPECT_EQ(presses, 1);
        // Focus goes through the same doAction, so the action's name has to be checked before the
        // callback runs.
        actions->doAction(QAccessibleActionInterface::setFocusAction());
        EXPECT_EQ(presses, 1) << "only the press action presses";
    }
}

TEST_F(AccessiblePressTest, WidgetsWithoutAPressOfferNone) {
    QFrame frame;
    VfdMeterWidget meter(Qt::Vertical);
    // The casts give the braced list a single element type; without them the two pointer types
    // differ and the loop does not compile.
    for (QWidget* widget : {static_cast<QWidget*>(&frame), static_cast<QWidget*>(&meter)}) {
        EXPECT_FALSE(RunAccessiblePress(widget));
        QAccessibleActionInterface* actions = Actions(widget);
        // Having no action interface at all is as good an answer as having one without a press.
        if (actions)
            EXPECT_FALSE(
                actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    }
}

// Descriptions are read aloud: never the markup that keeps a tool tip literal, and not a
// repetition of the name.
TEST_F(AccessiblePressTest, DescriptionsArePlainTextAndDoNotRepeatTheName) {
    // Holds a tag and an ampersand, so a description that was left escaped, or stripped as markup,
    // would differ from it.
    const QString outside = QStringLiteral("/srv/<b>x</b> & y");
    QPushButton button(QStringLiteral("Skin"));
    SetPlainToolTip(&button, outside);
    QLabel status(QStringLiteral("Loaded 3 files"));
    // Made before the tip, so it must be remade.
    ASSERT_NE(QAccessible::queryAccessibleInterface(&status), nullptr);
    // The tip equals the label's text, which is already its name, so the description has to be
    // empty. The next label's tip starts with its name but says more, and is kept whole.
    SetPlainToolTip(&status, status.text());
    QLabel described(QStringLiteral("12 files"));
    SetPlainToolTip(&described, QStringLiteral("12 files in /srv"));
    ElidedLabel cut;
    // No tip is set here, yet the loop expects one: the label provides it itself. Its accessible
    // name is the full text, whatever part is shown.
    cut.SetFullText(QStringLiteral("Intel(R) Ethernet <Controller> I225-V"));

    const struct {
        const char* what;
        QWidget* widget;
        QString name;
        QString description;
    } cases[] = {
        {"button", &button, QStringLiteral("Skin"), outside},
        {"label whose tip is its text", &status, QStringLiteral("Loaded 3 files"), QString()},
        {"label with more in its tip", &described, QStringLiteral("12 files"),
         QStringLiteral("12 files in /srv")},
        {"cut label", &cut, QStringLiteral("Intel(R) Ethernet <Controller> I225-V"), QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The leading tag makes Qt treat the tip as rich text, so escaped characters show as
        // typed.
        EXPECT_TRUE(c.widget->toolTip().startsWith(QStringLiteral("<qt>")))
            << "the tip a sighted user sees is unchanged";
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(c.widget);
        ASSERT_NE(accessible, nullptr);
        EXPECT_EQ(accessible->text(QAccessible::Name), c.name);
        EXPECT_EQ(accessible->text(QAccessible::Description), c.description);
    }

    // A cleared tip leaves no description behind.
    SetPlainToolTip(&button, QString());
    // Clearing has to leave a truly empty tip, not an empty markup wrapper.
    EXPECT_TRUE(button.toolTip().isEmpty());
    EXPECT_TRUE(
        QAccessible::queryAccessibleInterface(&button)->text(QAccessible::Description).isEmpty());
}

}  // namespace
}  // namespace kavo::host::linux_client
