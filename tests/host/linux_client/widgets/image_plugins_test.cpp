#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QMainWindow>
#include <QMenuBar>
#include <QStyleFactory>
#include <memory>

#include "host/linux_client/widgets/painting.h"
#include "host/linux_client/widgets/sort_indicator_style.h"

namespace kavo::host::linux_client {
namespace {

bool AnyImagePluginLoaded() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly)) return false;
    return maps.readAll().contains("/imageformats/");
}

// Each image plugin Qt loads brings its own libraries into memory for good; the pictures the
// window shows from the start are PNGs Qt reads without any of them.
TEST(ImagePluginsTest, BuiltInPicturesAndTheMenuBarLoadNone) {
    ASSERT_FALSE(AnyImagePluginLoaded()) << "a plugin was loaded before the test began";
    EXPECT_FALSE(ReadEmbeddedPng(QStringLiteral(":/kavo/app-icon.png")).isNull());
    EXPECT_FALSE(ReadEmbeddedPng(QStringLiteral(":/kavo/VFDGrid.png")).isNull());
    EXPECT_TRUE(ReadEmbeddedPng(QStringLiteral(":/kavo/no-such-picture.png")).isNull());

    const QString previousStyle = QApplication::style()->name();
    auto* style = new SortIndicatorStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setStyle(style);
    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("File"));
    window.show();
    const QIcon overflow = style->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
    EXPECT_FALSE(overflow.isNull());
    EXPECT_FALSE(AnyImagePluginLoaded());

    // Drawn, the overflow button's picture is the base style's own.
    std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    for (const auto which :
         {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton}) {
        const QImage shown = style->standardIcon(which).pixmap(16, 16).toImage();
        EXPECT_FALSE(shown.isNull()) << which;
        EXPECT_EQ(shown, fusion->standardIcon(which).pixmap(16, 16).toImage()) << which;
    }
    QApplication::setStyle(previousStyle);
}

}  // namespace
}  // namespace kavo::host::linux_client
