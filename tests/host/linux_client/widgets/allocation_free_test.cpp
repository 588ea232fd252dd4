// Runs as its own program: it counts every heap allocation of the process, and it needs a
// stretch without an application object.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTreeView>
#include <QWidget>
#include <atomic>
#include <cstdlib>
#include <new>

#include "host/linux_client/diskspace/bubble_layout.h"
#include "host/linux_client/format/value_texts.h"
#include "host/linux_client/pages/processes/highlight_repaint.h"
#include "host/linux_client/processes/process_filter_proxy.h"
#include "host/linux_client/processes/process_table_model.h"
#include "host/linux_client/widgets/design_metrics.h"
#include "host/linux_client/widgets/display_color.h"
#include "host/linux_client/widgets/surface_presence.h"
#include "tests/host/linux_client/support/snapshot_builder.h"

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
// The sanitizers bring their own malloc, which the replacements below would displace. With 0 the
// replacements are compiled out and the counting tests skip.
#define KAVO_ALLOCATION_COUNTING 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
// This check is nested because a preprocessor without __has_feature could not parse the call, even
// behind a defined() in the same condition.
#define KAVO_ALLOCATION_COUNTING 0
#endif
#endif
#ifndef KAVO_ALLOCATION_COUNTING
#define KAVO_ALLOCATION_COUNTING 1
#endif

namespace {
// Initialised at compile time, so it is ready for allocations made before main, and atomic because
// any thread may allocate. It only grows; the tests compare two readings.
std::atomic<long> allocationCount{0};
}  // namespace

#if KAVO_ALLOCATION_COUNTING
// Qt's containers allocate with malloc, C++ code with operator new; both pass through here.
extern "C" void* __libc_malloc(std::size_t size);
// These are glibc's own entry points. Forwarding to them avoids calling the replaced names again,
// which would recurse without end, and it ties the counting to glibc.
extern "C" void* __libc_calloc(std::size_t count, std::size_t size);
extern "C" void* __libc_realloc(void* pointer, std::size_t size);
// Relaxed order is enough for a bare count that guards no other data. The matching free is left
// alone, since the memory still comes from glibc's allocator.
extern "C" void* malloc(std::size_t size) {
    allocationCount.fetch_add(1, std::memory_order_relaxed);
    return __libc_malloc(size);
}
extern "C" void* calloc(std::size_t count, std::size_t size) {
    allocationCount.fetch_add(1, std::memory_order_relaxed);
    return __libc_calloc(count, size);
}
// Counts even when the block is resized in place, so a growing container shows up either way.
extern "C" void* realloc(void* pointer, std::size_t size) {
    allocationCount.fetch_add(1, std::memory_order_relaxed);
    return __libc_realloc(pointer, size);
}
// Goes through malloc and is therefore counted there, once. A size of 0 becomes 1, because
// malloc(0) may return null while new must not.
void* operator new(std::size_t size) {
    if (void* pointer = std::malloc(size ? size : 1)) return pointer;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return ::operator new(size); }
// The delete forms all end in free, to match memory that new took from malloc.
void operator delete(void* pointer) noexcept { std::free(pointer); }
void operator delete[](void* pointer) noexcept { std::free(pointer); }
void operator delete(void* pointer, std::size_t) noexcept { std::free(pointer); }
void operator delete[](void* pointer, std::size_t) noexcept { std::free(pointer); }
#endif

namespace kavo::host::linux_client {
namespace {

// The applications in the other tests are local to them, so none exists here whatever the test
// order. 125 bytes would be 1000 bits, so the first figure tells the units apart; a negative rate
// reads as zero.
TEST(ValueTextsWithoutApplication, ThroughputIsInBytes) {
    ASSERT_EQ(QCoreApplication::instance(), nullptr);
    EXPECT_EQ(FormatThroughput(125), "125 B/sec");
    EXPECT_EQ(FormatThroughput(-1), "0 B/sec");
}

TEST(HotPaths, ColourAdjustmentAndPresenceTestAllocateNothing) {
    if (!KAVO_ALLOCATION_COUNTING) GTEST_SKIP() << "the sanitizer owns the allocator";
    // Has to be set before the application is constructed, since that is when Qt loads its
    // platform plugin.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt keeps referring to argc and argv, so they are declared first and outlive the application.
    int argc = 1;
    char name[] = "kavo-client-standalone-tests";
    char* argv[] = {name, nullptr};
    QApplication application(argc, argv);
    QWidget window;
    // Added before show(), so it becomes visible together with its parent, which also owns it.
    QWidget* child = new QWidget(&window);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    // Results are gathered here and checked after the second reading, so that no test macro can
    // allocate inside the counted stretch.
    int present = 0;
    unsigned sum = 0;
    const long before = allocationCount.load();
    // Nine modes by four strengths make 36 adjustments; one more follows with the palette filled
    // in. Setting the metrics and the palette falls inside the count too, so it must not allocate
    // either.
    for (int mode = -1; mode <= 7; ++mode) {
        CurrentDesignMetrics().displayMode = mode;
        for (double strength : {0.0, 1.0, 1.5, 2.5}) {
            CurrentDesignMetrics().colorStrength = strength;
            sum += AdjustColorForDisplay(QColor(12, 200, 99, 40)).rgba();
        }
    }
    CurrentHighContrastPalette() = {Qt::black, Qt::white,    Qt::cyan, Qt::black,
                                    Qt::gray,  Qt::darkGray, true};
    sum += AdjustColorForDisplay(QColor(200, 30, 30)).rgba();
    present += IsSurfacePresent(child) ? 1 : 0;
    present += IsSurfacePresent(&window) ? 1 : 0;
    const long after = allocationCount.load();
    EXPECT_EQ(after - before, 0);
    // The count does see Qt's own allocations.
    const QString text(100, u'x');
    // Without this, a zero could simply mean that the replacements were not in use.
    EXPECT_GT(allocationCount.load(), after);
    EXPECT_EQ(present, 2);
    EXPECT_NE(sum, 0u);
    // Both are shared by the whole process, so they are put back for the tests that follow.
    CurrentHighContrastPalette() = {};
    CurrentDesignMetrics() = {};
}

TEST(HotPaths, WarmBubbleFramesAllocateNothing) {
    if (!KAVO_ALLOCATION_COUNTING) GTEST_SKIP() << "the sanitizer owns the allocator";
    diskspace::BubbleLayout layout;
    layout.SetBounds(1000, 600);
    std::vector<diskspace::BubbleInput> inputs;
    // Sizes run from 1000 to 1000 + 199 * 977 = 195423, no two alike.
    for (int i = 0; i < 200; ++i)
        inputs.push_back({QString::number(i), QString::number(i), std::uint64_t(1000 + i * 977),
                          QColor(200, 80, 80), 1});
    layout.SetItems(std::move(inputs));
    std::vector<diskspace::BubbleDrawEntry> entries;
    double time = 1.0;
    // Warm-up: the draw list and the layout's own buffers grow to their working size before
    // counting starts.
    for (int frame = 0; frame < 3; ++frame) {
        layout.Advance(time += 1.0 / 60.0);
        layout.DrawList(entries);
    }
    const long before = allocationCount.load();
    // Thirty steps of 1/30 cover one second of layout time, so the count is not limited to a
    // single moment of the movement.
    for (int frame = 0; frame < 30; ++frame) {
        layout.Advance(time += 1.0 / 30.0);
        layout.DrawList(entries);
    }
    EXPECT_EQ(allocationCount.load() - before, 0);
    // Shows that the frames drew all the bubbles, not an empty list.
    EXPECT_EQ(entries.size(), 200u);
}

// A frame of the highlight clock between samples: the lit cells on screen step their fade, and
// working out what to repaint allocates nothing once its lists have grown.
TEST(HotPaths, WarmHighlightFramesAllocateNothing) {
    if (!KAVO_ALLOCATION_COUNTING) GTEST_SKIP() << "the sanitizer owns the allocator";
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int argc = 1;
    char name[] = "kavo-client-standalone-tests";
    char* argv[] = {name, nullptr};
    QApplication application(argc, argv);
    // Moved by hand and read by the model through its clock hook. The sample times below are a
    // separate scale, carried in the snapshots.
    std::int64_t now = 100'000;
    ProcessTableModel model;
    model.SetClockForTesting([&now] { return now; });
    ProcessFilterProxyModel proxy(&model);
    QTreeView view;
    view.setModel(&proxy);
    view.resize(900, 400);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    // Only every third process takes the extra load. Going from 0 to 0.5 moves pid 3 from 3 to 3.5
    // while pid 4 stays at 4, so 100 of the 300 change.
    const auto sample = [&](std::int64_t at, double extra) {
        test::SnapshotBuilder b;
        b.SampledAt(at);
        for (std::uint32_t pid = 1; pid <= 300; ++pid)
            b.Process(pid, "worker").Cpu(pid % 3 == 0 ? pid + extra : pid);
        b.Process(400, "make").ExitedAt(at - 1'000'000'000);
        model.SetRecentlyExited(b.Get().recentlyExited, b.Get().sampledAt);
        model.UpdateFromSnapshot(b.Get());
    };
    sample(10'000'000'000, 0);
    sample(11'000'000'000, 0.5);
    // Expands only rows that exist already, so it has to follow the samples.
    view.expandAll();
    HighlightRepaint repaint;
    std::size_t lit = 0;
    for (int frame = 0; frame < 3; ++frame) {
        now += 163;
        lit = repaint.Plan(view, proxy, model).size();
    }
    // With nothing lit, a frame would have no work to do and a zero count would prove nothing.
    ASSERT_GT(lit, 0u);
    const long before = allocationCount.load();
    // Six frames of 163 bring the clock from 100000 to 100978; cells still have to be lit then, as
    // the last check confirms.
    for (int frame = 0; frame < 3; ++frame) {
        now += 163;
        lit = repaint.Plan(view, proxy, model).size();
    }
    EXPECT_EQ(allocationCount.load() - before, 0);
    EXPECT_GT(lit, 0u);
}

}  // namespace
}  // namespace kavo::host::linux_client

// Creates no application, because one test needs a process without it and the tests that need one
// make their own.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
