#include "host/linux_client/popout/popout_fitted_label.h"

#include <gtest/gtest.h>

#include <QAccessible>

#include "host/linux_client/widgets/accessibility_factory.h"
#include "host/linux_client/widgets/plain_text.h"

// A popout heading or reading is read by its whole text; the markup that keeps its tool tip
// literal is never read.
namespace kavo::host::linux_client {
namespace {

TEST(PopoutFittedLabelTest, ReadsItsTextWithoutTheMarkupOfItsToolTip) {
    InstallAccessibilityFactory();
    for (const QString& text : {QStringLiteral("CPU"), QStringLiteral("<b>disk</b> & more")}) {
        SCOPED_TRACE(text.toStdString());
        PopoutFittedLabel label(QString(), nullptr);
        QAccessibleInterface* before = QAccessible::queryAccessibleInterface(&label);
        ASSERT_NE(before, nullptr);
        label.SetFullText(text);
        EXPECT_EQ(label.toolTip(), PlainToolTip(text));
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&label);
        ASSERT_NE(accessible, nullptr);
        EXPECT_EQ(accessible->text(QAccessible::Name), text);
        EXPECT_FALSE(accessible->text(QAccessible::Description).contains(QStringLiteral("<qt>")))
            << accessible->text(QAccessible::Description).toStdString();
    }
}

}  // namespace
}  // namespace kavo::host::linux_client
