#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>

#include "host/linux_client/recording/webm_writer.h"

namespace kavo::host::linux_client {
namespace {

namespace fs = std::filesystem;

std::string Maps() {
    std::ifstream in("/proc/self/maps");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A folder of the test's own that goes away with it.
struct ScratchDir {
    ScratchDir() {
        std::string pattern = (fs::temp_directory_path() / "kavo-codec-XXXXXX").string();
        path = ::mkdtemp(pattern.data()) ? fs::path(pattern) : fs::path();
    }
    ~ScratchDir() {
        std::error_code ignored;
        if (!path.empty()) fs::remove_all(path, ignored);
    }
    fs::path path;
};

// This program links the client library only, as the task manager does: nothing may map a
// codec library until a writer is opened.
TEST(WebmCodecLoading, CodecLibrariesAreMappedOnlyOnceAWriterOpens) {
    for (const char* library : {"libavcodec", "libavformat", "libvpx", "libkavo_webm"})
        EXPECT_EQ(Maps().find(library), std::string::npos) << library << " mapped at start";

    // Nothing is needed to convert a frame.
    const std::array<std::uint8_t, 16> white{255, 255, 255, 255, 255, 255, 255, 255,
                                             255, 255, 255, 255, 255, 255, 255, 255};
    std::array<std::uint8_t, 4> y{};
    std::uint8_t u = 0, v = 0;
    ConvertBgraToI420(white.data(), 8, 2, 2, y.data(), 2, &u, 1, &v, 1);
    EXPECT_EQ(y[0], 235);
    EXPECT_EQ(Maps().find("libvpx"), std::string::npos);

    ScratchDir dir;
    ASSERT_FALSE(dir.path.empty());
    std::string error;
    auto writer = WebmWriter::Open((dir.path / "a.webm").string(), {64, 48, 30, 300, 1}, error);
    ASSERT_TRUE(writer) << error;
    const std::string maps = Maps();
    EXPECT_NE(maps.find(KAVO_WEBM_LIBRARY), std::string::npos) << "not loaded from the build";
    for (const char* library : {"libavcodec", "libavformat", "libvpx"})
        EXPECT_NE(maps.find(library), std::string::npos) << library << " not mapped";
}

void LinkOrCopy(const fs::path& from, const fs::path& to) {
    std::error_code notLinked;
    fs::create_hard_link(from, to, notLinked);
    if (notLinked) fs::copy_file(from, to);
}

// Runs `program --open-writer output` with the build's module folder on LD_LIBRARY_PATH, which
// the writer must ignore; what it printed and whether it opened.
std::pair<bool, std::string> OpenWriterIn(const fs::path& program, const fs::path& output) {
    const std::string command = "LD_LIBRARY_PATH='" +
                                fs::path(KAVO_WEBM_LIBRARY).parent_path().string() + "' '" +
                                program.string() + "' --open-writer '" + output.string() + "' 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return {false, "popen failed"};
    std::string said;
    std::array<char, 512> chunk{};
    while (std::size_t n = std::fread(chunk.data(), 1, chunk.size(), pipe))
        said.append(chunk.data(), n);
    return {::pclose(pipe) == 0, said};
}

// A copy of this program in scratch/a/b/ finds the module beside itself or one folder up, and
// nowhere else; without it, Open fails with a clear message and makes no file.
TEST(WebmCodecLoading, FindsTheModuleOnlyBesideTheProgramOrOneFolderUp) {
    struct Case {
        const char* moduleFolder;  // below the scratch folder; null: nowhere
        bool opens;
    };
    for (const Case c :
         {Case{nullptr, false}, Case{"a/b", true}, Case{"a", true}, Case{".", false}}) {
        SCOPED_TRACE(c.moduleFolder ? c.moduleFolder : "no module");
        ScratchDir dir;
        ASSERT_FALSE(dir.path.empty());
        const fs::path program = dir.path / "a" / "b" / "program";
        fs::create_directories(program.parent_path());
        LinkOrCopy(fs::read_symlink("/proc/self/exe"), program);
        if (c.moduleFolder)
            LinkOrCopy(KAVO_WEBM_LIBRARY, dir.path / c.moduleFolder / "libkavo_webm.so");
        const fs::path output = dir.path / "out.webm";

        const auto [opened, said] = OpenWriterIn(program, output);

        EXPECT_EQ(opened, c.opens) << said;
        EXPECT_EQ(fs::exists(output), c.opens);
        if (!c.opens) {
            EXPECT_EQ(said.rfind("could not load the video encoder library: ", 0), 0u) << said;
            EXPECT_NE(said.find("libkavo_webm.so"), std::string::npos) << said;
        }
    }
}

}  // namespace
}  // namespace kavo::host::linux_client

// `--open-writer PATH` opens a writer and prints its error: the relocated copy's whole run.
int main(int argc, char** argv) {
    if (argc == 3 && std::string_view(argv[1]) == "--open-writer") {
        std::string error;
        const auto writer = kavo::host::linux_client::WebmWriter::Open(argv[2], {}, error);
        std::puts(writer ? "opened" : error.c_str());
        return writer ? 0 : 1;
    }
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
