#pragma once

#include <paths.h>
#include <utmp.h>

#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace kavo::providers::testing {

struct UtmpEntry {
    short type = USER_PROCESS;
    std::string user;
    pid_t pid = 0;
    std::string line;  // also the record's id, so that each entry gets a record of its own
};

// Writes the entries to a fresh user-accounting file through the C library, then points the
// library back at its default database.
inline bool WriteUtmpFile(const std::string& path, const std::vector<UtmpEntry>& entries) {
    std::ofstream(path, std::ios::binary | std::ios::trunc).close();
    if (::utmpname(path.c_str()) != 0) {
        return false;
    }
    ::setutent();
    bool written = true;
    for (const UtmpEntry& entry : entries) {
        utmp record{};
        record.ut_type = entry.type;
        record.ut_pid = entry.pid;
        std::strncpy(record.ut_line, entry.line.c_str(), sizeof record.ut_line);
        const std::string id = entry.line.size() > sizeof record.ut_id
                                   ? entry.line.substr(entry.line.size() - sizeof record.ut_id)
                                   : entry.line;
        std::strncpy(record.ut_id, id.c_str(), sizeof record.ut_id);
        // A name of the field's full width keeps no terminating zero.
        std::memcpy(record.ut_user, entry.user.data(),
                    std::min(entry.user.size(), sizeof record.ut_user));
        written = written && ::pututline(&record) != nullptr;
    }
    ::endutent();
    ::utmpname(_PATH_UTMP);
    return written;
}

}  // namespace kavo::providers::testing
