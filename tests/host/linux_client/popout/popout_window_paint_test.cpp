#include <gtest/gtest.h>

#include <QApplication>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "host/linux_client/popout/popout_readout.h"
#include "host/linux_client/popout/popout_skin_style.h"
#include "host/linux_client/popout/popout_surfaces.h"
#include "host/linux_client/popout/popout_window.h"
#include "tests/host/linux_client/popout/popout_window_test_peer.h"
#include "tests/host/linux_client/support/application_state_guard.h"
#include "tests/host/linux_client/support/paint_regions.h"

namespace kavo::host::linux_client {
namespace {

using Peer = PopoutWindowTestPeer;
using test_support::ShippedSkin;
using test_support::SkinFrom;

QImage Premultiplied(const QImage& image) {
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// Pixels that differ between `a` and `b` inside `region` (all of them when it is empty).
int DifferingPixels(const QImage& a, const QImage& b, const QRegion& region = QRegion()) {
    if (a.size() != b.size()) return -1;
    int differing = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if ((region.isEmpty() || region.contains(QPoint(x, y))) &&
                a.pixel(x, y) != b.pixel(x, y)) {
                ++differing;
            }
    return differing;
}

// The window's own paint only, as the kept picture lays it down inside `region`.
QImage RenderFrame(PopoutWindow& popout, const QRegion& region = QRegion()) {
    QImage image(popout.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    popout.render(&image, region.boundingRect().topLeft(), region, QWidget::RenderFlags());
    return image;
}

// The frame painted straight onto the device, as every repaint once did, inside the
// window's shape.
QImage PaintedFrame(PopoutWindow& popout) {
    QImage painted(popout.size(), QImage::Format_ARGB32_Premultiplied);
    painted.fill(Qt::transparent);
    {
        QPainter painter(&painted);
        Peer::PaintFrame(popout, painter);
    }
    QImage image(popout.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    if (!popout.mask().isEmpty()) painter.setClipRegion(popout.mask());
    painter.drawImage(QPoint(0, 0), painted);
    return image;
}

core::PopoutSkin DecoratedSkin() {
    core::PopoutSkin skin = ShippedSkin("retro").skin;
    skin.windowGlow = core::SkinGlow{core::SkinColor{40, 200, 255, 255}, 4.0F};
    skin.headerRule = core::SkinColor{255, 255, 255, 160};
    skin.borderWidth = 1.5F;
    skin.windowStroke = core::SkinColor{200, 120, 40, 255};
    skin.cornerRadius = 11.0F;
    return skin;
}

TEST(PopoutWindowPaintTest, TheKeptFrameLaysDownTheFramePixelForPixel) {
    struct Case {
        std::string name;
        LinuxPopoutSkin skin;
    };
    std::vector<Case> cases = {{"console", ShippedSkin("com.kavo.console")},
                               {"heritage", ShippedSkin("com.kavo.heritage")},
                               {"decorated", SkinFrom(DecoratedSkin())}};
    core::PopoutSkin circle = DecoratedSkin();
    circle.shape = core::SkinShape::circle;
    cases.push_back({"circle", SkinFrom(circle)});
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        PopoutWindow popout(std::move(c.skin), {});
        // The first render delivers the pending resize events, which set the window's shape.
        RenderFrame(popout);
        const QImage painted = PaintedFrame(popout);
        EXPECT_EQ(DifferingPixels(RenderFrame(popout), painted), 0);

        // Parts repainted alone, one or two apart as a glow step's rows can be, get the
        // frame's pixels there and nothing elsewhere.
        const QRect part(popout.width() / 4, popout.height() / 3, popout.width() / 2, 23);
        const QRect lower(popout.width() / 3, popout.height() * 2 / 3, popout.width() / 3, 17);
        for (const QRegion& parts : {QRegion(part), QRegion(part) + lower}) {
            SCOPED_TRACE(parts.rectCount());
            const QImage partial = RenderFrame(popout, parts);
            for (const QRect& r : parts) EXPECT_EQ(partial.copy(r), painted.copy(r));
            QImage outside = partial;
            {
                QPainter painter(&outside);
                painter.setCompositionMode(QPainter::CompositionMode_Source);
                for (const QRect& r : parts) painter.fillRect(r, Qt::transparent);
            }
            QImage blank(outside.size(), outside.format());
            blank.fill(Qt::transparent);
            EXPECT_EQ(outside, blank);
        }

        // A new size paints the frame anew.
        if (!popout.IsResizable()) continue;
        popout.resize(popout.width() + 30, popout.height() + 20);
        RenderFrame(popout);
        EXPECT_EQ(DifferingPixels(RenderFrame(popout), PaintedFrame(popout)), 0);
    }
}

TEST(PopoutWindowPaintTest, TheFrameFollowsAChangeOfLook) {
    core::PopoutSkin skin = DecoratedSkin();
    PopoutWindow popout(SkinFrom(skin), {});
    const QImage before = RenderFrame(popout);
    SkinContrastBackground() = QColor(Qt::black);
    // The skin is copied into the window: change what the frame reads through a re-styling.
    const_cast<core::PopoutSkin&>(popout.Skin()).headerRule = core::SkinColor{255, 0, 0, 255};
    popout.ReapplySkin();
    const QImage after = RenderFrame(popout);
    EXPECT_NE(after, before);
    EXPECT_EQ(after, PaintedFrame(popout));
}

// Processes named by their pid, ranked in the order given.
PopoutReadout Ranked(const std::vector<std::uint32_t>& pids) {
    PopoutReadout readout;
    for (const std::uint32_t pid : pids) {
        PopoutProcessRow row;
        row.name = QStringLiteral("process %1").arg(pid);
        row.cpuText = QStringLiteral("%1%").arg(pid);
        row.key.pid = pid;
        row.key.startIdentity = 1000 + pid;
        readout.processes.push_back(row);
    }
    return readout;
}

// A glow step repaints the glowing rows alone, and the process section on screen is then
// exactly what a repaint of the whole window shows there.
TEST(PopoutWindowPaintTest,
     AGlowStepRepaintsOnlyTheGlowingRowsOverTheirKeptBackingAndMatchesAFullRepaint) {
    for (const char* id : {"com.kavo.console", "retro"}) {
        SCOPED_TRACE(id);
        std::int64_t now = 50'000;
        PopoutWindow popout(ShippedSkin(id), {});
        PopoutSeams seams;
        seams.monotonicMs = [&now] { return now; };
        popout.SetSeams(seams);
        popout.SetVisualFrameRate(30);
        popout.ApplyReadout(Ranked({1, 2, 3, 4, 5}));
        popout.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&popout));
        QApplication::processEvents();

        // Rows 1 and 2 trade places; rows 3 to 5 stay dark.
        popout.ApplyReadout(Ranked({2, 1, 3, 4, 5}));
        QApplication::processEvents();
        const auto& rows = Peer::ProcessRows(popout);
        QWidget* processTile = Peer::ProcessTile(popout);
        const QRegion tile(QRect(processTile->mapTo(&popout, QPoint(0, 0)), processTile->size()));
        // The glowing rows lay their tile's kept backing themselves: nothing beneath them, the
        // window's frame and the tile, is painted again.
        test::PaintRegions regions;
        popout.installEventFilter(&regions);
        test::PaintCount beneath, glowingPaints, darkPaints;
        processTile->installEventFilter(&beneath);
        for (std::size_t i = 0; i < 5; ++i)
            rows[i].surface->installEventFilter(i < 2 ? &glowingPaints : &darkPaints);
        for (const int step : {100, 400, 800, 1200}) {
            SCOPED_TRACE(step);
            now = 50'000 + step;
            regions.region = QRegion();
            beneath.paints = glowingPaints.paints = darkPaints.paints = 0;
            Peer::AnimationTick(popout);
            QApplication::processEvents();
            EXPECT_TRUE(regions.region.isEmpty()) << "the window's frame was painted again";
            EXPECT_EQ(beneath.paints, 0) << "the tile was painted again";
            EXPECT_GT(glowingPaints.paints, 0);
            EXPECT_EQ(darkPaints.paints, 0) << "repainted beyond the glowing rows";
            EXPECT_TRUE(rows[0].surface->PaintsBacking());
            ASSERT_TRUE(rows[0].surface->OverlayColor().isValid());
            const QImage shown =
                Premultiplied(popout.screen()->grabWindow(popout.winId()).toImage());
            const QImage full = Premultiplied(popout.grab().toImage());
            EXPECT_EQ(DifferingPixels(shown, full, tile), 0);
        }
        popout.removeEventFilter(&regions);
        processTile->removeEventFilter(&beneath);
        for (std::size_t i = 0; i < 5; ++i)
            rows[i].surface->removeEventFilter(i < 2 ? &glowingPaints : &darkPaints);
    }
}

// A new figure on a glowing row repaints the row in the glow it has, which is not tinted
// again; the screen still shows what a full repaint shows.
TEST(PopoutWindowPaintTest, ANewFigureOnAGlowingRowRepaintsItsGlowWithoutTintingIt) {
    std::int64_t now = 60'000;
    PopoutWindow popout(ShippedSkin("com.kavo.console"), {});
    PopoutSeams seams;
    seams.monotonicMs = [&now] { return now; };
    popout.SetSeams(seams);
    popout.SetVisualFrameRate(30);
    popout.ApplyReadout(Ranked({1, 2, 3, 4, 5}));
    popout.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&popout));
    QApplication::processEvents();
    popout.ApplyReadout(Ranked({2, 1, 3, 4, 5}));
    QApplication::processEvents();
    const auto& rows = Peer::ProcessRows(popout);
    ASSERT_TRUE(rows[0].surface->OverlayColor().isValid());
    const int tints = rows[0].surface->OverlayTints();
    ASSERT_GT(tints, 0);

    test::PaintCount row;
    rows[0].surface->installEventFilter(&row);
    PopoutReadout readout = Ranked({2, 1, 3, 4, 5});
    readout.processes[0].cpuText = QStringLiteral("97%");
    popout.ApplyReadout(readout);
    QApplication::processEvents();
    EXPECT_GE(row.paints, 1);
    EXPECT_EQ(rows[0].surface->OverlayTints(), tints);
    QWidget* processTile = Peer::ProcessTile(popout);
    const QRegion tile(QRect(processTile->mapTo(&popout, QPoint(0, 0)), processTile->size()));
    const QImage shown = Premultiplied(popout.screen()->grabWindow(popout.winId()).toImage());
    EXPECT_EQ(DifferingPixels(shown, Premultiplied(popout.grab().toImage()), tile), 0);
    rows[0].surface->removeEventFilter(&row);
}

// Paint events per label of the popout.
class LabelPaints : public QObject {
  public:
    explicit LabelPaints(PopoutWindow& popout) {
        for (QLabel* label : popout.findChildren<QLabel*>()) label->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints[static_cast<QLabel*>(watched)];
        return false;
    }
    std::map<QLabel*, int> paints;
};

// A label is repainted only when its text or the glow under it took a new step: the labels of
// rows whose glow stayed, the heading and the tiles are left alone, and a readout that changes
// no row text repaints no row label. What the screen shows is what a full repaint shows.
TEST(PopoutWindowPaintTest, OnlyLabelsWhoseTextOrGlowStepChangedAreRepainted) {
    for (const char* id : {"com.kavo.console", "mediaPlayer", "com.kavo.heritage"}) {
        SCOPED_TRACE(id);
        std::int64_t now = 80'000;
        PopoutWindow popout(ShippedSkin(id), {});
        PopoutSeams seams;
        seams.monotonicMs = [&now] { return now; };
        popout.SetSeams(seams);
        popout.SetVisualFrameRate(30);
        popout.ApplyReadout(Ranked({1, 2, 3, 4, 5}));
        popout.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&popout));
        QApplication::processEvents();

        // 1 and 2 trade places (a quarter glow each); 6 arrives in the top list at full glow.
        popout.ApplyReadout(Ranked({2, 1, 3, 4, 6}));
        QApplication::processEvents();
        auto& rows = Peer::ProcessRows(popout);
        QWidget* processTile = Peer::ProcessTile(popout);
        const QRegion tile(QRect(processTile->mapTo(&popout, QPoint(0, 0)), processTile->size()));
        int changedSteps = 0;
        for (int step = 1; step <= 40; ++step) {
            SCOPED_TRACE(step);
            std::vector<QColor> before;
            for (const ProcessRowWidgets& row : rows) before.push_back(row.surface->OverlayColor());
            LabelPaints counted(popout);
            now += 41;
            Peer::AnimationTick(popout);
            QApplication::processEvents();
            for (std::size_t i = 0; i < rows.size(); ++i) {
                const bool stepped = rows[i].surface->OverlayColor() != before[i];
                changedSteps += stepped ? 1 : 0;
                for (QLabel* label : {rows[i].nameLabel, rows[i].valueLabel})
                    EXPECT_EQ(counted.paints[label], stepped ? 1 : 0)
                        << "row " << i << " " << label->text().toStdString();
            }
            for (const auto& [label, paints] : counted.paints) {
                const bool onARow = std::any_of(rows.begin(), rows.end(), [&](const auto& row) {
                    return label == row.nameLabel || label == row.valueLabel;
                });
                if (!onARow) EXPECT_EQ(paints, 0) << label->text().toStdString();
            }
            if (step % 10 == 0) {
                const QImage shown =
                    Premultiplied(popout.screen()->grabWindow(popout.winId()).toImage());
                EXPECT_EQ(DifferingPixels(shown, Premultiplied(popout.grab().toImage()), tile), 0);
            }
        }
        EXPECT_GT(changedSteps, 10) << "the glows faded in steps";

        LabelPaints counted(popout);
        popout.ApplyReadout(Ranked({2, 1, 3, 4, 6}));
        QApplication::processEvents();
        for (const ProcessRowWidgets& row : rows)
            for (QLabel* label : {row.nameLabel, row.valueLabel})
                EXPECT_EQ(counted.paints[label], 0) << label->text().toStdString();
    }
}

// The tiles on the frame keep their paint over it; the window shows what painting each tile
// straight onto the frame shows, and a tile painted alone still paints over nothing.
TEST(PopoutWindowPaintTest, TilesKeptOverTheFrameGiveTheDirectlyPaintedPixels) {
    for (const char* id : {"com.kavo.console", "retro"}) {
        SCOPED_TRACE(id);
        PopoutWindow popout(ShippedSkin(id), {});
        popout.ApplyReadout(Ranked({1, 2, 3, 4, 5}));
        std::vector<SkinTile*> tiles;
        for (QFrame* frame : popout.findChildren<QFrame*>())
            if (auto* tile = dynamic_cast<SkinTile*>(frame)) tiles.push_back(tile);
        ASSERT_FALSE(tiles.empty());
        const auto direct = [&tiles] {
            for (SkinTile* tile : tiles) tile->SetBackdrop({});
        };
        popout.grab();
        const QImage kept = Premultiplied(popout.grab().toImage());
        const QImage tileAlone = Premultiplied(tiles.front()->grab().toImage());
        for (SkinTile* tile : tiles) EXPECT_TRUE(tile->HasKeptPaint()) << "painted directly";
        direct();
        EXPECT_EQ(DifferingPixels(kept, Premultiplied(popout.grab().toImage())), 0);
        EXPECT_EQ(DifferingPixels(tileAlone, Premultiplied(tiles.front()->grab().toImage())), 0);
    }
}

// The rows skip the plain button paint, which is only right while it draws nothing.
TEST(PopoutWindowPaintTest, AFlatEmptyButtonInATransparentContainerDrawsNothing) {
    QWidget container;
    container.setAttribute(Qt::WA_TranslucentBackground);
    MakeTransparentContainer(&container);
    container.resize(120, 24);
    for (const bool enabled : {true, false}) {
        auto* button = new QPushButton(&container);
        button->setFlat(true);
        button->setAttribute(Qt::WA_TranslucentBackground);
        button->setFocusPolicy(Qt::NoFocus);
        MakeTransparentContainer(button);
        button->setEnabled(enabled);
        button->setGeometry(0, 0, 120, 24);
        QImage image(button->size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        button->render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground);
        QImage blank(image.size(), image.format());
        blank.fill(Qt::transparent);
        EXPECT_EQ(image, blank) << (enabled ? "enabled" : "disabled");
        delete button;
    }
}

// The see-through containers and the row texts skip their background pass; under an application
// sheet that gives widgets a ground, the window still shows what it did when that pass ran.
TEST(PopoutWindowPaintTest, ContainersWithoutABackgroundPassGiveTheSamePixels) {
    const testing::ApplicationStateGuard applicationState;
    qApp->setStyleSheet(
        QStringLiteral("QWidget { background: #336699; color: #ffcc00; } "
                       ".QWidget { background: none; } "
                       "QLabel { background: transparent; }"));
    for (const char* id : {"com.kavo.console", "retro", "com.kavo.heritage"}) {
        SCOPED_TRACE(id);
        PopoutWindow popout(ShippedSkin(id), {});
        popout.ApplyReadout(Ranked({1, 2, 3, 4, 5}));
        const QImage skipped = Premultiplied(popout.grab().toImage());
        std::vector<QWidget*> containers;
        for (QWidget* widget : popout.findChildren<QWidget*>())
            if (widget->testAttribute(Qt::WA_NoSystemBackground) &&
                !widget->testAttribute(Qt::WA_TranslucentBackground))
                containers.push_back(widget);
        // The body, the header and the row texts at least; polishing kept the attribute.
        EXPECT_GE(containers.size(), 2U + 2 * Peer::ProcessRows(popout).size());
        for (QWidget* container : containers)
            container->setAttribute(Qt::WA_NoSystemBackground, false);
        EXPECT_EQ(DifferingPixels(skipped, Premultiplied(popout.grab().toImage())), 0);
    }
}

}  // namespace
}  // namespace kavo::host::linux_client
