/*
 * Plays the part of real drives behind SmartDeviceIo, so the SMART readers can be tested without
 * hardware. A test fills one ScriptedDrive per node name; Open turns the name into a numbered
 * handle, and Ioctl turns the handle back into the drive and answers from its bytes. NVMe admin
 * commands are answered directly, while SG_IO is sorted by the CDB opcode, with ATA pass-through
 * going one step further. Opens, closes and the recognised commands land in one shared log, in
 * order, which tests compare or clear between steps. Scripts are looked up at each call, so a test
 * may change a drive between two reads.
 */
#pragma once

#include <errno.h>
#include <linux/nvme_ioctl.h>
#include <scsi/sg.h>
#include <sys/ioctl.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "providers/smart/smart_device_access.h"
#include "tests/support/fixture_path.h"

namespace kavo::providers::testing {

using Bytes = std::vector<std::uint8_t>;

// A byte dump under tests/fixtures/smart: hex pairs, "#" starts a comment line.
inline Bytes SmartFixture(const std::string& name) {
    // A file that cannot be opened yields no lines, so the result is empty. In nvmeLog, smartData
    // or smartThresholds that makes the command fail.
    std::ifstream in(test_support::FixturePath("smart/" + name));
    Bytes bytes;
    std::string line;
    while (std::getline(in, line)) {
        // Only a "#" in the first column marks a comment. One further along reaches std::stoul,
        // which throws.
        if (line.starts_with("#")) {
            continue;
        }
        std::istringstream words(line);
        std::string word;
        while (words >> word) {
            bytes.push_back(static_cast<std::uint8_t>(std::stoul(word, nullptr, 16)));
        }
    }
    return bytes;
}

// Descriptor-format sense carrying the ATA registers, as SAT returns them with CK_COND.
inline Bytes AtaStatusSense(std::uint8_t count, std::uint8_t lbaMid = 0, std::uint8_t lbaHigh = 0,
                            std::uint8_t status = 0x50) {
    // 22 bytes: an 8-byte header, whose last byte gives the 14 that follow, then the ATA status
    // return descriptor. The count lands at offset 13, LBA mid at 17, LBA high at 19 and status at
    // 21, so a reader can be checked on exact offsets.
    return {0x72, 0x01, 0x00,  0x1D, 0,    0,    0,      14,   0x09,    0x0C, 0x00,
            0x00, 0x00, count, 0x00, 0x00, 0x00, lbaMid, 0x00, lbaHigh, 0x00, status};
}

// What one scripted drive answers. Unset answers fail the command as a transport error.
struct ScriptedDrive {
    int openErrno = 0;
    Bytes nvmeLog;                 // empty: the admin command fails
    // For the optional answers an empty byte vector still counts as an answer, one that transfers
    // nothing. Only an unset value fails the command.
    std::optional<Bytes> inquiry;  // 96 bytes at most
    std::optional<Bytes> requestSense;
    std::map<std::pair<int, int>, Bytes> logPages;  // (page, subpage); absent: check condition
    bool logSenseFails = false;                     // every page but the list fails in transport
    std::optional<std::uint8_t> powerMode;          // CHECK POWER MODE count register
    Bytes smartData;
    Bytes smartThresholds;
    std::optional<std::pair<std::uint8_t, std::uint8_t>> returnStatus;  // LBA mid, LBA high
};

// Plays the drives' parts and writes down every open and command, by node name.
class ScriptedDriveIo final : public SmartDeviceIo {
  public:
    std::map<std::string, ScriptedDrive> drives;  // by node name: nvme0, sda
    // Opens and closes put the verb first, commands put the node name first. CommandsTo relies on
    // that difference to leave opens and closes out.
    std::vector<std::string> log;

    int Open(const std::filesystem::path& path, int) override {
        const std::string name = path.filename().string();
        log.push_back("open " + name);
        const auto drive = drives.find(name);
        // The attempt is logged before this check, so refused opens show up too. A name without a
        // script gives ENOENT, a scripted openErrno is passed on as it is.
        if (drive == drives.end() || drive->second.openErrno != 0) {
            errno = drive == drives.end() ? ENOENT : drive->second.openErrno;
            return -1;
        }
        // Handles count up and are not reused, so a stale one cannot reach a drive that was opened
        // later.
        open_[next_] = name;
        return next_++;
    }

    void Close(int fd) override {
        // at() throws for a handle that is not open, which makes a double close fail the test.
        log.push_back("close " + open_.at(fd));
        open_.erase(fd);
    }

    int Ioctl(int fd, unsigned long request, void* argument) override {
        const std::string name = open_.at(fd);
        ScriptedDrive& drive = drives.at(name);
        if (request == NVME_IOCTL_ADMIN_CMD) {
            auto* command = static_cast<nvme_admin_cmd*>(argument);
            log.push_back(name + " admin");
            // Copied before the failure check, so a test can inspect a command that was refused as
            // well.
            lastNvmeCommand = *command;
            if (drive.nvmeLog.empty()) {
                return -1;
            }
            // The command carries the buffer address as an integer. The copy stops at the shorter
            // of the two lengths: a 16-byte log for a 512-byte request fills 16 bytes and leaves
            // the rest of the caller's buffer untouched.
            std::memcpy(reinterpret_cast<void*>(command->addr), drive.nvmeLog.data(),
                        std::min<std::size_t>(command->data_len, drive.nvmeLog.size()));
            return 0;
        }
        // Any other request gets the errno a node gives for an ioctl it does not know, and is not
        // logged.
        if (request != SG_IO) {
            errno = ENOTTY;
            return -1;
        }
        return Scsi(name, drive, *static_cast<sg_io_hdr_t*>(argument));
    }

    // The commands sent to one node, in order.
    std::vector<std::string> CommandsTo(const std::string& name) const {
        std::vector<std::string> commands;
        for (const std::string& entry : log) {
            // The space after the name keeps "sda" from matching entries of "sdaa". "sda SMART
            // READ DATA" comes back as "SMART READ DATA".
            if (entry.starts_with(name + " ")) {
                commands.push_back(entry.substr(name.size() + 1));
            }
        }
        return commands;
    }

    nvme_admin_cmd lastNvmeCommand{};

  private:
    // Copies what fits and reports the shortfall in resid, as the sg driver does: a 36-byte answer
    // to a 96-byte request leaves resid at 60. An answer longer than the request is cut and leaves
    // 0.
    static void Answer(sg_io_hdr_t& header, const Bytes& data) {
        const std::size_t n = std::min<std::size_t>(header.dxfer_len, data.size());
        std::memcpy(header.dxferp, data.data(), n);
        header.resid = static_cast<int>(header.dxfer_len - n);
    }

    // Returns registers through the sense buffer instead of the data buffer. The SCSI status stays
    // 0, so a reader has to go by sb_len_wr, the info flag and the sense bytes. With room for 32
    // bytes, the 22 from AtaStatusSense set sb_len_wr to 22.
    static void Sense(sg_io_hdr_t& header, const Bytes& sense) {
        const std::size_t n = std::min<std::size_t>(header.mx_sb_len, sense.size());
        std::memcpy(header.sbp, sense.data(), n);
        header.sb_len_wr = static_cast<unsigned char>(n);
        header.info |= SG_INFO_CHECK;
        header.driver_status = 0x08;  // DRIVER_SENSE, which the readers must tolerate
    }

    // Keeps two kinds of failure apart: -1 means the ioctl itself failed, while 0 with a non-zero
    // header status means the drive refused the command. The result fields are cleared first so
    // that nothing from an earlier use of the header shows through.
    int Scsi(const std::string& name, ScriptedDrive& drive, sg_io_hdr_t& header) {
        const auto* cdb = header.cmdp;
        header.status = 0;
        header.host_status = 0;
        header.driver_status = 0;
        header.resid = 0;
        header.info = 0;
        switch (cdb[0]) {
            case 0x12:
                log.push_back(name + " INQUIRY");
                if (!drive.inquiry) {
                    return -1;
                }
                Answer(header, *drive.inquiry);
                return 0;
            case 0x03:
                log.push_back(name + " REQUEST SENSE");
                if (!drive.requestSense) {
                    return -1;
                }
                Answer(header, *drive.requestSense);
                return 0;
            case 0x4D: {
                char page[16];
                // The low six bits of CDB byte 2 are the page code and the top two the page
                // control, so 4Dh is logged as page 0D. The mask must match the one used for the
                // lookup below.
                std::snprintf(page, sizeof page, "%02X/%02X", cdb[2] & 0x3F, cdb[3]);
                log.push_back(name + " LOG SENSE " + page);
                // The page list, 00h, still gets through, so a walk starts normally and then
                // breaks at the first page it asks for.
                if (drive.logSenseFails && (cdb[2] & 0x3F) != 0) {
                    return -1;
                }
                const auto answer = drive.logPages.find({cdb[2] & 0x3F, cdb[3]});
                if (answer == drive.logPages.end()) {
                    // CHECK CONDITION with a return of 0: the transport worked and the drive
                    // turned down this one page. No sense bytes are written.
                    header.status = 0x02;
                    return 0;
                }
                Answer(header, answer->second);
                return 0;
            }
            case 0x85:
                return AtaPassThrough(name, drive, header);
            default:
                return -1;
        }
    }

    // In the 16-byte pass-through CDB, byte 14 holds the ATA command and byte 4 the low features
    // byte. CHECK POWER MODE is picked out by its command first; what remains is told apart by the
    // SMART subcommand in the features byte.
    int AtaPassThrough(const std::string& name, ScriptedDrive& drive, sg_io_hdr_t& header) {
        const auto* cdb = header.cmdp;
        if (cdb[14] == 0xE5) {
            log.push_back(name + " CHECK POWER MODE");
            if (!drive.powerMode) {
                return -1;
            }
            // This command moves no data; its result is the count register, which only the sense
            // descriptor can carry.
            Sense(header, AtaStatusSense(*drive.powerMode));
            return 0;
        }
        switch (cdb[4]) {
            case 0xD0:
                log.push_back(name + " SMART READ DATA");
                if (drive.smartData.empty()) {
                    return -1;
                }
                Answer(header, drive.smartData);
                return 0;
            case 0xD1:
                log.push_back(name + " SMART READ THRESHOLDS");
                if (drive.smartThresholds.empty()) {
                    return -1;
                }
                Answer(header, drive.smartThresholds);
                return 0;
            case 0xDA:
                log.push_back(name + " SMART RETURN STATUS");
                if (!drive.returnStatus) {
                    return -1;
                }
                // The verdict is in LBA mid and LBA high, so the count is left at 0.
                Sense(header,
                      AtaStatusSense(0, drive.returnStatus->first, drive.returnStatus->second));
                return 0;
            default:
                return -1;
        }
    }

    std::map<int, std::string> open_;
    int next_ = 100;
};

}  // namespace kavo::providers::testing
