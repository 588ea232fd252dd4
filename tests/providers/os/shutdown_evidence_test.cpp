/*
 * Checks how the reason for the last shutdown is found from two sources: crash records in a pstore
 * folder and the binary login file. The fixture writes login files record by record and hands them
 * to ReadShutdownEvidence along with a pstore folder. A panic record decides first; otherwise the
 * login records before the last boot do, and if they settle nothing the evidence is not present.
 * The closing tests cover the copy kept per process and its conversion to an observed value.
 */
#include "providers/os/shutdown_evidence.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/scratch_dir.h"

namespace kavo::providers {
namespace {

namespace fs = std::filesystem;

// These match RUN_LVL, BOOT_TIME, USER_PROCESS and DEAD_PROCESS of the Linux utmp format.
constexpr std::int16_t kRunLevel = 1;
constexpr std::int16_t kBoot = 2;
constexpr std::int16_t kUserProcess = 7;
constexpr std::int16_t kDeadProcess = 8;

struct Login {
    std::int16_t type;
    std::string user;
};

// One 384-byte login record: type at offset 0, user name at 44 (NUL-padded, 32 bytes).
std::array<char, 384> Record(const Login& login) {
    std::array<char, 384> bytes{};
    std::memcpy(bytes.data(), &login.type, sizeof login.type);
    // A name of 32 or more characters fills the field and leaves no NUL at its end, so a reader
    // must stop at the field's width.
    std::memcpy(bytes.data() + 44, login.user.data(), std::min<std::size_t>(login.user.size(), 32));
    return bytes;
}

class ShutdownEvidenceTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = scratch_.path();
        ASSERT_FALSE(dir_.empty());
        // Left empty, so the login file alone decides unless a test puts a crash record here.
        fs::create_directory(dir_ / "pstore");
    }
    test_support::ScratchDir scratch_;

    fs::path WriteWtmp(const std::vector<Login>& logins, std::size_t trailingBytes = 0) {
        const fs::path path = dir_ / "wtmp";
        // Truncates, so each case replaces the file of the one before. The stream is closed when
        // the function returns, which puts all bytes in the file before it is read.
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        for (const Login& login : logins) {
            const auto bytes = Record(login);
            out.write(bytes.data(), bytes.size());
        }
        const std::string partial(trailingBytes, '\x02');
        out.write(partial.data(), static_cast<std::streamsize>(partial.size()));
        return path;
    }

    ShutdownEvidence Read(const fs::path& wtmp) {
        return ReadShutdownEvidence(dir_ / "pstore", wtmp);
    }

    fs::path dir_;
};

TEST_F(ShutdownEvidenceTest, LoginRecordsBeforeTheLastBootGiveTheReason) {
    struct Case {
        const char* name;
        std::vector<Login> logins;
        std::size_t trailingBytes;
        const char* text;  // nullptr: no answer
    };
    // Going back from the last boot, the first telling record decides: a run-level record named
    // "shutdown" means an orderly end, another boot means an unexpected one, and reaching the
    // start of the file gives no answer. A run-level record with another name, such as "runlevel",
    // is passed over.
    const std::vector<Case> cases = {
        {"orderly shutdown",
         {{kBoot, "reboot"},
          {kUserProcess, "ana"},
          {kRunLevel, "shutdown"},
          {kBoot, "reboot"},
          {kUserProcess, "ana"}},
         0,
         "User shutdown or restart"},
        {"two boots with only logins between",
         {{kBoot, "reboot"},
          {kUserProcess, "ana"},
          {kDeadProcess, ""},
          {kRunLevel, "runlevel"},
          {kBoot, "reboot"}},
         0,
         "Unexpected shutdown (power loss or crash)"},
        {"user name filling all 32 bytes is no shutdown",
         {{kBoot, "reboot"}, {kRunLevel, "shutdownshutdownshutdownshutdown"}, {kBoot, "reboot"}},
         0,
         "Unexpected shutdown (power loss or crash)"},
        {"first boot of the file", {{kUserProcess, "ana"}, {kBoot, "reboot"}}, 0, nullptr},
        {"no boot record", {{kRunLevel, "shutdown"}, {kUserProcess, "ana"}}, 0, nullptr},
        {"trailing partial record ignored",
         {{kBoot, "reboot"}, {kRunLevel, "shutdown"}, {kBoot, "reboot"}},
         200,
         "User shutdown or restart"},
        {"empty file", {}, 0, nullptr},
    };
    for (const Case& c : cases) {
        const ShutdownEvidence evidence = Read(WriteWtmp(c.logins, c.trailingBytes));
        if (c.text == nullptr) {
            EXPECT_FALSE(evidence.present) << c.name;
            EXPECT_EQ(evidence.text, "") << c.name;
        } else {
            EXPECT_TRUE(evidence.present) << c.name;
            EXPECT_EQ(evidence.text, c.text) << c.name;
        }
    }
    EXPECT_FALSE(Read(dir_ / "missing-wtmp").present);
}

TEST_F(ShutdownEvidenceTest, OnlyTheLastRecordsOfALongFileAreRead) {
    // The shutdown before the last boot lies beyond the newest 4096 records.
    std::vector<Login> logins = {{kBoot, "reboot"}, {kRunLevel, "shutdown"}};
    // 4095 logins and the final boot make up the newest 4096 records, so the shutdown is number
    // 4097 from the end. The earlier boot is out of reach too, which is why there is no answer
    // instead of an unexpected shutdown.
    logins.insert(logins.end(), 4095, Login{kUserProcess, "ana"});
    logins.push_back({kBoot, "reboot"});
    EXPECT_FALSE(Read(WriteWtmp(logins)).present);

    logins.erase(logins.begin() + 2);  // now the shutdown is the oldest record read
    const ShutdownEvidence evidence = Read(WriteWtmp(logins));
    EXPECT_TRUE(evidence.present);
    EXPECT_EQ(evidence.text, "User shutdown or restart");
}

TEST_F(ShutdownEvidenceTest, PanicRecordWinsOverTheLoginFile) {
    const fs::path wtmp =
        WriteWtmp({{kBoot, "reboot"}, {kRunLevel, "shutdown"}, {kBoot, "reboot"}});
    const fs::path fixtures = KAVO_FIXTURES_DIR "/actions";

    // The login file on its own would report an orderly shutdown, so this answer has to come from
    // the pstore folder.
    const ShutdownEvidence panic = ReadShutdownEvidence(fixtures / "pstore-panic", wtmp);
    EXPECT_TRUE(panic.present);
    EXPECT_EQ(panic.text, "Kernel panic");

    const ShutdownEvidence clean = ReadShutdownEvidence(fixtures / "pstore-clean", wtmp);
    EXPECT_EQ(clean.text, "User shutdown or restart");

    // This record doesn't contain the words "Kernel panic", yet that is the text reported: the
    // wording is fixed and not copied from the record. The temporary stream closes at the end of
    // the statement, before the read.
    std::ofstream(dir_ / "pstore" / "dmesg-efi-1") << "BUG: unable to handle\nPanic: oops\n";
    EXPECT_EQ(Read(wtmp).text, "Kernel panic");
    EXPECT_EQ(ReadShutdownEvidence(dir_ / "no-pstore", dir_ / "no-wtmp").present, false);
}

TEST_F(ShutdownEvidenceTest, ReadOncePerProcess) {
    const fs::path wtmp =
        WriteWtmp({{kBoot, "reboot"}, {kRunLevel, "shutdown"}, {kBoot, "reboot"}});
    const fs::path pstore = dir_ / "pstore";
    // A fresh process, so that no earlier test has filled the evidence already.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // In the threadsafe style the child runs this test again from its start, with its own scratch
    // folder. The panic record is added after the first call and would change a new read, so equal
    // text and an equal address show that the first result is kept. The exit code carries the
    // verdict to the parent, and the folder is removed by hand because std::exit does not destroy
    // local objects.
    EXPECT_EXIT(
        {
            const ShutdownEvidence& first = ProcessShutdownEvidence(pstore, wtmp);
            std::ofstream(pstore / "dmesg-efi-2") << "Kernel panic - not syncing\n";
            const bool same = first.text == "User shutdown or restart" &&
                              ProcessShutdownEvidence(pstore, wtmp).text == first.text &&
                              &ProcessShutdownEvidence() == &first;
            fs::remove_all(pstore.parent_path());  // the child's own copy of the fixture
            std::exit(same ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(LastBootReason, ValidTextOnlyWithEvidence) {
    core::ValueProvenance stamps;
    stamps.generation = 7;
    stamps.sampledAtNs = 1000;
    stamps.elapsedNs = 500;

    // The source id and the quality are set by the conversion, while the generation is carried
    // over from the stamps.
    const auto value = LastBootReasonValue({"Kernel panic", true}, stamps);
    EXPECT_EQ(value.status, core::ObservedValueStatus::valid);
    EXPECT_EQ(value.value, "Kernel panic");
    EXPECT_EQ(value.provenance.sourceId, "linux.boot");
    EXPECT_EQ(value.provenance.generation, 7u);
    EXPECT_EQ(value.provenance.quality, core::ValueQuality::authoritative);

    // Without evidence the result equals a default value, so even the stamps are left out.
    EXPECT_EQ(LastBootReasonValue({}, stamps), core::ObservedValue<std::string>{});
}

}  // namespace
}  // namespace kavo::providers
