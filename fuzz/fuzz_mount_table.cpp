// fuzz-links: kavo_providers
// Arbitrary bytes as /proc/self/mountinfo: nothing crashes, the table parser keeps exactly the
// lines the line parser accepts, every field is a space-free view into its line that decoding
// never lengthens, and reading the table through a fixture tree keeps only visible mounts.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string_view>

#include "fuzz/scratch_folder.h"
#include "providers/procfs/text_parsers.h"
#include "providers/storage/mount_table.h"

using namespace kavo::providers;

namespace {

void Check(bool holds) {
    if (!holds) std::abort();
}

// Compares addresses, not characters, so a field copied out of the line fails even when its text
// matches. An empty field passes first, since its pointer need not lie in the line.
bool Inside(std::string_view field, std::string_view line) {
    return field.empty() || (field.data() >= line.data() &&
                             field.data() + field.size() <= line.data() + line.size());
}

// The static builds the fixture folders on the first call only; later inputs reuse them.
const std::filesystem::path& Root() {
    static const std::filesystem::path root = [] {
        const std::filesystem::path made = ScratchFolder("mounts");
        std::filesystem::create_directories(made / "proc" / "self");
        std::filesystem::create_directories(made / "dev" / "block");
        return made;
    }();
    return root;
}

}  // namespace

// Runs before the first input, so the folders are made at startup and not in the middle of a test.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Root();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    std::size_t accepted = 0;
    std::string_view rest = text;
    std::string_view line;
    while (NextLine(rest, line)) {
        const auto fields = ParseMountInfoLine(line);
        if (!fields) continue;
        ++accepted;
        for (const std::string_view field :
             {fields->mountPoint, fields->fsType, fields->source, fields->superOptions}) {
            Check(Inside(field, line) && field.find(' ') == std::string_view::npos);
            // The mount table writes a space inside a field as \040, so decoding turns four
            // characters into one and can only shorten.
            Check(UnescapeMountField(field).size() <= field.size());
        }
        Check(!fields->fsType.empty() && !fields->source.empty());
        Check(IsPathWithin(fields->mountPoint, fields->mountPoint));
        // Each comma-separated piece must be found again by HasMountOption. "rw,,x" checks "rw",
        // an empty piece and "x"; after a trailing comma nothing is left and the loop ends.
        std::string_view options = fields->superOptions;
        while (!options.empty()) {
            const std::size_t comma = options.find(',');
            Check(HasMountOption(fields->superOptions, options.substr(0, comma)));
            if (comma == std::string_view::npos) break;
            options.remove_prefix(comma + 1);
        }
    }

    const auto entries = ParseMountInfo(text);
    // Equal counts show that the table parser neither drops an accepted line nor keeps a refused
    // one.
    Check(entries.size() == accepted);
    for (const MountInfoEntry& entry : entries) (void)IsLocalMount(entry);

    {
        // Truncating removes what a longer earlier input left behind. The block closes the stream,
        // which flushes the file before ReadMountInfo opens it.
        std::ofstream out(Root() / "proc" / "self" / "mountinfo",
                          std::ios::binary | std::ios::trunc);
        out.write(text.data(), std::streamsize(text.size()));
        Check(bool(out));
    }
    const auto visible = ReadMountInfo({Root() / "proc", Root() / "dev"});
    Check(visible.size() <= entries.size());
    for (const MountInfoEntry& entry : visible) Check(IsVisibleMount(entry));
    return 0;
}
