// The GPU benchmark's tests need OpenGL 4.3 on an X server: the one DISPLAY names, or else one
// that xvfb-run starts for this process, drawn by Mesa's software renderer.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

// Without a display the program replaces itself with xvfb-run, which runs it again with the same
// arguments. Listing tests needs neither a display nor a QApplication.
int main(int argc, char** argv) {
    bool listing = false;
    for (int i = 1; i < argc; ++i)
        listing = listing || std::strncmp(argv[i], "--gtest_list_tests", 18) == 0;
    const char* display = std::getenv("DISPLAY");
    if (!listing && (display == nullptr || *display == '\0')) {
        // The marker survives the exec, so a second pass without a display stops here and does not
        // loop.
        if (std::getenv("KAVO_TEST_XVFB_STARTED") != nullptr) {
            std::fputs("xvfb-run started no display\n", stderr);
            return 1;
        }
        ::setenv("KAVO_TEST_XVFB_STARTED", "1", 1);
        std::error_code error;
        // Resolved now, because inside xvfb-run /proc/self would name another process.
        const std::string self = std::filesystem::read_symlink("/proc/self/exe", error).string();
        std::vector<std::string> words = {"/usr/bin/xvfb-run", "-a", "-s",
                                          "-screen 0 1280x1024x24 -nolisten tcp", self};
        for (int i = 1; i < argc; ++i) words.emplace_back(argv[i]);
        std::vector<char*> arguments;
        // The pointers stay valid because words no longer changes.
        for (std::string& word : words) arguments.push_back(word.data());
        arguments.push_back(nullptr);
        ::execv(arguments[0], arguments.data());
        // Reached only when execv fails.
        std::perror("xvfb-run");
        return 1;
    }
    testing::InitGoogleTest(&argc, argv);
    if (listing) return RUN_ALL_TESTS();
    ::setenv("QT_QPA_PLATFORM", "xcb", 1);
    ::setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
    QApplication application(argc, argv);
    // Closing one test's window must not end the application for the next.
    QApplication::setQuitOnLastWindowClosed(false);
    return RUN_ALL_TESTS();
}
