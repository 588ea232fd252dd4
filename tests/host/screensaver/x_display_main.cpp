// The display tests run on an X server: the one DISPLAY names, or else one that xvfb-run
// starts for this process (Mesa's software OpenGL 3.3 core serves the drawing there).
#include <gtest/gtest.h>
#include <unistd.h>

#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "host/screensaver/screensaver_window.h"

int main(int argc, char** argv) {
    bool listing = false;
    for (int i = 1; i < argc; ++i)
        listing = listing || std::strncmp(argv[i], "--gtest_list_tests", 18) == 0;
    const char* display = std::getenv("DISPLAY");
    if (!listing && (display == nullptr || *display == '\0')) {
        if (std::getenv("KAVO_TEST_XVFB_STARTED") != nullptr) {
            std::fputs("xvfb-run started no display\n", stderr);
            return 1;
        }
        ::setenv("KAVO_TEST_XVFB_STARTED", "1", 1);
        std::error_code error;
        const std::string self = std::filesystem::read_symlink("/proc/self/exe", error).string();
        std::vector<std::string> words = {"/usr/bin/xvfb-run", "-a", "-s",
                                          "-screen 0 1920x1080x24 -nolisten tcp", self};
        for (int i = 1; i < argc; ++i) words.emplace_back(argv[i]);
        std::vector<char*> arguments;
        for (std::string& word : words) arguments.push_back(word.data());
        arguments.push_back(nullptr);
        ::execv(arguments[0], arguments.data());
        std::perror("xvfb-run");
        return 1;
    }
    testing::InitGoogleTest(&argc, argv);
    if (listing) return RUN_ALL_TESTS();
    ::setenv("QT_QPA_PLATFORM", "xcb", 1);
    kavo::host::screensaver::SetScreensaverSurfaceFormat();
    QGuiApplication application(argc, argv);
    // Tests close windows on purpose; no event loop is to end with them.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    return RUN_ALL_TESTS();
}
