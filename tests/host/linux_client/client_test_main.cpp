#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QDeadlineTimer>
#include <cstdio>

// One application object for every test; death tests re-run this program, so they get one
// of their own.
int main(int argc, char** argv) {
    // The announcement tests run once more on an X server with a private accessibility bus
    // (tests/support/accessibility_bus.sh); everything else runs offscreen.
    const QByteArray platform = qgetenv("KAVO_TEST_PLATFORM");
    qputenv("QT_QPA_PLATFORM", platform.isEmpty() ? QByteArray("offscreen") : platform);
    ::testing::InitGoogleTest(&argc, argv);
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    QApplication application(argc, argv);
    // Qt's bridge switches accessibility on once it has reached the bus, a few turns of the
    // event loop after the start; a bus that never switches it on fails the run rather than
    // letting the tests skip. The bound only ends a run that has already failed.
    if (qEnvironmentVariableIsSet("KAVO_TEST_ACCESSIBILITY_BUS")) {
        const QDeadlineTimer giveUp(30000);
        while (!QAccessible::isActive() && !giveUp.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        if (!QAccessible::isActive()) {
            std::fputs("the accessibility bridge never reached the bus\n", stderr);
            return 1;
        }
    }
    return RUN_ALL_TESTS();
}
