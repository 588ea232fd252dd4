// The root process's side of the user-side helper: its start, the requests and their deadline,
// and the fresh helper that replaces one which missed it.
#include "host/linux_client/app/user_file_helper.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/random.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/uio.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <memory>
#include <mutex>
#include <system_error>
#include <utility>

#include "core/io/write_all.h"
#include "host/linux_client/app/user_file_helper_launcher.h"

namespace kavo::host::linux_client {
namespace user_file_helper_client {

using providers::OwnedFd;

// How long an ended helper is given to be gone before the next one starts regardless.
constexpr std::chrono::milliseconds kEndWait{1000};

// One helper process and the requests sent to it. Replies come back in the order the requests
// went, so each request waits for its turn and then for its own reply.
struct Connection {
    // Closed once the last shared pointer to this connection goes, so a thread still polling the
    // number after the helper was ended never polls a reused one.
    OwnedFd socket;
    // End signals and waits through this rather than through the pid, so a pid number reused by
    // another process cannot be hit.
    OwnedFd pidfd;
    pid_t pid = 0;
    // Requests sent so far, which is also the ticket of the next one: the first request gets 0.
    std::uint64_t sent = 0;
    // Replies taken so far. The request whose ticket equals this number is the one allowed to read
    // the socket.
    std::uint64_t answered = 0;
    // Goes from false to true once, under the state's mutex, and is never cleared; a replacement
    // helper gets a Connection of its own.
    bool ended = false;
};

using Clock = std::chrono::steady_clock;

// One per process. The mutex guards the fields and the counters of the current connection, and is
// let go while a reply is awaited or a helper is being killed.
struct HelperState {
    std::mutex mutex;
    std::condition_variable turn;
    // Null while no helper runs; the next request then starts one. Shared, because threads waiting
    // on an ended helper still need its counters and its flag.
    std::shared_ptr<Connection> connection;
    // Empty means that no helper can be started any more, until StartUserFileHelper sets it again.
    OwnedFd launcher;
    pid_t launcherPid = 0;
    // Stays unset when the folder request failed or its answer did not parse.
    std::optional<UserFolders> folders;
    // No wait lasts past this; the far future until the program is ending.
    Clock::time_point waitsEndBy = Clock::time_point::max();
};

HelperState& State() {
    static HelperState state;
    return state;
}

// Failures of the helper itself. An operation the helper tried and could not do is reported with
// the system's own error text instead.
enum class Trouble { notRunning, ended, noAnswer, outOfTurn, notAFile, notAFolder, notASocket };

// In the user's language, as every other text of the window.
std::string TroubleText(Trouble trouble) {
    switch (trouble) {
        case Trouble::notRunning:
            return QCoreApplication::translate("QWidget", "the user-side helper is not running")
                .toStdString();
        case Trouble::ended:
            return QCoreApplication::translate("QWidget", "the user-side helper has ended")
                .toStdString();
        case Trouble::noAnswer:
            return QCoreApplication::translate("QWidget",
                                               "the user-side helper did not answer in time")
                .toStdString();
        case Trouble::outOfTurn:
            return QCoreApplication::translate("QWidget",
                                               "the user-side helper answered out of turn")
                .toStdString();
        case Trouble::notAFile:
            return QCoreApplication::translate(
                       "QWidget", "the user-side helper handed over something other than a file")
                .toStdString();
        case Trouble::notAFolder:
            return QCoreApplication::translate(
                       "QWidget", "the user-side helper handed over something other than a folder")
                .toStdString();
        case Trouble::notASocket:
            return QCoreApplication::translate(
                       "QWidget", "the user-side helper handed over something other than a socket")
                .toStdString();
    }
    // Reached only by a value outside the enumerators, as every case above returns.
    return {};
}

// `ok` keeps its default of false, so setting the error and the text is enough to make this a
// failed reply.
HelperReply Failed(int error, Trouble trouble) {
    HelperReply reply;
    reply.error = error;
    reply.message = TroubleText(trouble);
    return reply;
}

HelperReply ErrorReply(int error) {
    HelperReply reply;
    reply.error = error;
    reply.message = std::generic_category().message(error);
    return reply;
}

// The descriptor a request's reply carries when it succeeds.
enum class Handed { nothing, file, folder, socket };

// TakeReply compares the descriptors received with this answer. A request kind that returns a
// descriptor must have a case here, or its good reply counts as out of turn and costs the helper
// its life.
Handed HandedBack(UserFileRequest kind) {
    switch (kind) {
        case UserFileRequest::openForReading:
        case UserFileRequest::openForWriting:
            return Handed::file;
        case UserFileRequest::openFolder:
            return Handed::folder;
        case UserFileRequest::connectSocket:
            return Handed::socket;
        default:
            return Handed::nothing;
    }
}

// Used for replies from the socket and for those served in this process, so callers see the same
// fields either way. The message is filled only for a nonzero error.
HelperReply FromHeader(const UserFileReplyHeader& header, std::string text, OwnedFd fd) {
    HelperReply result;
    result.ok = header.error == 0;
    result.error = header.error;
    if (header.error != 0) result.message = std::generic_category().message(header.error);
    result.text = std::move(text);
    result.flags = header.flags;
    result.mode = header.mode;
    result.owner = header.owner;
    result.size = header.size;
    result.modified = header.modified;
    result.fd = std::move(fd);
    return result;
}

// Milliseconds for a wait of `limit` that must end by `end` too.
int WaitMs(std::chrono::milliseconds limit, Clock::time_point end) {
    const Clock::time_point now = Clock::now();
    // A deadline already passed gives 0, which makes poll look once and return; a negative number
    // would make it wait without end.
    if (end <= now) return 0;
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - now);
    // With a limit of 5000 ms and an end 1200 ms away this gives 1200; with the end in the far
    // future it gives 5000. The smaller value is taken before the cast, so the far future cannot
    // overflow the int.
    return static_cast<int>(std::min(limit, left).count());
}

// Above 0 means ready, 0 means the time ran out, below 0 means an error. A closed other end also
// counts as ready, so the read that follows is what finds it.
int PollFor(int fd, short events, int timeoutMs) {
    pollfd waiting{fd, events, 0};
    int ready = 0;
    do {
        ready = ::poll(&waiting, 1, timeoutMs);
    } while (ready < 0 && errno == EINTR);
    return ready;
}

// The helper is ended and whoever waits on it is woken; the caller's lock is let go while the
// process is killed and given a moment to be gone (the launcher reaps it).
void End(HelperState& state, const std::shared_ptr<Connection>& connection,
         std::unique_lock<std::mutex>& lock) {
    // Several threads may find the same helper at fault; the first one does the work and the
    // others return with their lock still held.
    if (connection->ended) return;
    connection->ended = true;
    // Another thread may already have put a fresh helper in place, and a late End for the old one
    // must not drop it.
    if (state.connection == connection) state.connection.reset();
    state.turn.notify_all();
    // Worked out before the unlock, because waitsEndBy may only be read under the mutex.
    const int waitMs = WaitMs(kEndWait, state.waitsEndBy);
    lock.unlock();
    // A pidfd becomes readable when its process exits, so polling it waits for the kill to take
    // effect.
    if (connection->pidfd &&
        ::syscall(SYS_pidfd_send_signal, connection->pidfd.get(), SIGKILL, nullptr, 0) == 0)
        PollFor(connection->pidfd.get(), POLLIN, waitMs);
    // Callers go on to read the shared state or return through their own lock, so they need it
    // held again.
    lock.lock();
}

// A fresh helper from the launcher; false when there is none to be had.
bool StartFresh(HelperState& state) {
    // Called with the mutex held, and held throughout the launcher's answer, so two threads cannot
    // both start a replacement.
    if (!state.launcher) return false;
    StartedUserFileHelper started = AskLauncherForUserFileHelper(
        state.launcher.get(), std::min(Clock::now() + kUserFileReplyDeadline, state.waitsEndBy));
    if (started.error != 0) {
        // A launcher that answered late or wrongly cannot be trusted with the next start.
        if (started.error == ETIMEDOUT || started.error == EPROTO) state.launcher = OwnedFd();
        // After other errors the launcher is kept, and a later request may try it again.
        return false;
    }
    auto connection = std::make_shared<Connection>();
    connection->socket = std::move(started.socket);
    connection->pidfd = std::move(started.pidfd);
    connection->pid = started.pid;
    state.connection = std::move(connection);
    return true;
}

// The reply that is this request's turn, taken within the deadline and checked.
HelperReply TakeReply(HelperState& state, const std::shared_ptr<Connection>& connection,
                      UserFileRequest kind, std::unique_lock<std::mutex>& lock) {
    // The caller holds the lock and its ticket equals `answered`. That makes this thread the only
    // reader of the socket, and it stays so until `answered` moves on.
    const int socket = connection->socket.get();
    const int waitMs = WaitMs(kUserFileReplyDeadline, state.waitsEndBy);
    // Other threads can send their requests and queue for their turn while this one waits for its
    // reply.
    lock.unlock();
    const int ready = PollFor(socket, POLLIN, waitMs);
    std::string buffer;
    std::vector<OwnedFd> fds;
    bool truncated = false;
    ssize_t n = -1;
    if (ready > 0) {
        buffer.resize(kUserFileReplyLimit);
        std::vector<int> received;
        n = ReceiveUserFileMessage(socket, buffer.data(), buffer.size(), received, truncated,
                                   MSG_DONTWAIT);
        // Owned at once, so each early return below closes whatever descriptors came with the
        // message.
        for (int fd : received) fds.emplace_back(fd);
    }
    lock.lock();
    // Looked at before the result of the read: while the lock was free another thread may have
    // ended this helper, and a timeout or an end of stream would then only be the echo of that.
    if (connection->ended) return Failed(EPIPE, Trouble::ended);
    // Ended rather than left alone, since a late reply would otherwise be read as the answer to
    // the next request.
    if (ready == 0) {
        End(state, connection, lock);
        return Failed(ETIMEDOUT, Trouble::noAnswer);
    }
    // Covers a failed poll too, as `n` is still -1 then; 0 means the helper closed its end.
    if (n <= 0) {
        End(state, connection, lock);
        return Failed(EPIPE, Trouble::ended);
    }
    // The header takes 40 bytes, so a reply with 11 bytes of text must be exactly 51 bytes long.
    // Anything longer or shorter is refused below.
    UserFileReplyHeader header;
    const bool whole = !truncated && static_cast<std::size_t>(n) >= sizeof header;
    if (whole) std::memcpy(&header, buffer.data(), sizeof header);
    const Handed handed = HandedBack(kind);
    // An error reply must come without a descriptor even for a kind that opens something, so the
    // count wanted is one only on success.
    const bool expectsFd = whole && header.error == 0 && handed != Handed::nothing;
    // A reply that does not add up means the helper is not the one this process started.
    if (!whole || sizeof header + header.textLength != static_cast<std::size_t>(n) ||
        header.error < 0 || fds.size() != (expectsFd ? 1u : 0u)) {
        End(state, connection, lock);
        return Failed(EPROTO, Trouble::outOfTurn);
    }
    // Only the kind asked for is taken: a FIFO, a socket or a device would hang a reader or a
    // writer that expects a file.
    if (expectsFd) {
        // The type is read from the descriptor itself, not from a path, so it cannot change
        // between this check and the use.
        struct stat status {};
        const bool got = ::fstat(fds.front().get(), &status) == 0;
        const bool fits = got && (handed == Handed::file     ? S_ISREG(status.st_mode)
                                  : handed == Handed::folder ? S_ISDIR(status.st_mode)
                                                             : S_ISSOCK(status.st_mode));
        if (!fits) {
            End(state, connection, lock);
            return Failed(EINVAL, handed == Handed::file     ? Trouble::notAFile
                                  : handed == Handed::folder ? Trouble::notAFolder
                                                             : Trouble::notASocket);
        }
    }
    // Counted only for a reply that passed every check. Each failure above ends the connection
    // instead, so the count never skips a ticket.
    ++connection->answered;
    // All are woken because the waiters share one condition variable, and only the one holding the
    // next ticket can go on.
    state.turn.notify_all();
    return FromHeader(header, std::string(buffer.data() + sizeof header, header.textLength),
                      fds.empty() ? OwnedFd() : std::move(fds.front()));
}

// Sends one request and returns its reply, starting a helper when none runs. A request the helper
// did not read is sent once more to a fresh one, so there are at most two attempts.
HelperReply Exchange(HelperState& state, UserFileRequest kind, const std::string& request,
                     int sendFd) {
    std::unique_lock lock(state.mutex);
    for (int attempt = 0;; ++attempt) {
        const bool last = attempt > 0;
        if (!state.connection && !StartFresh(state)) return Failed(EPIPE, Trouble::notRunning);
        // A copy of its own keeps the connection alive after End has removed it from the state.
        const std::shared_ptr<Connection> connection = state.connection;
        const iovec out{const_cast<char*>(request.data()), request.size()};
        // Never blocks: a helper that has stopped reading is not waited for here either.
        const ssize_t n =
            SendUserFileMessage(connection->socket.get(), &out, 1, sendFd, MSG_DONTWAIT);
        // A message that went out only in part counts as a failure too, with EIO standing in for
        // the missing errno.
        if (n != static_cast<ssize_t>(request.size())) {
            const int error = n < 0 ? errno : EIO;
            End(state, connection, lock);
            // Gone before it read this request: a fresh helper gets it.
            if (!last && (error == EPIPE || error == ECONNRESET || error == ENOTCONN)) continue;
            // EAGAIN means the socket's buffer is full because the helper is not reading, so it is
            // told as a missing answer.
            return error == EAGAIN ? Failed(ETIMEDOUT, Trouble::noAnswer)
                                   : Failed(EPIPE, Trouble::ended);
        }
        // Taken under the same lock as the send, so ticket order is the order on the socket. With
        // `sent` at 3 and `answered` at 1 this request gets ticket 3 and waits for two more
        // replies.
        const std::uint64_t ticket = connection->sent++;
        // The request ahead has a deadline of its own, so this wait ends with it, or by the
        // program's end.
        const auto ready = [&] { return connection->ended || connection->answered == ticket; };
        bool turn = true;
        if (state.waitsEndBy == Clock::time_point::max())
            state.turn.wait(lock, ready);
        else
            turn = state.turn.wait_until(lock, state.waitsEndBy, ready);
        // Giving up a ticket would leave its reply in the socket and stall every later ticket, so
        // the whole connection goes with it.
        if (!turn) {
            End(state, connection, lock);
            return Failed(ETIMEDOUT, Trouble::noAnswer);
        }
        if (connection->ended) {
            // Ended over a request ahead of this one, which it never finished, so it never
            // read this one: a fresh helper gets it.
            if (!last) continue;
            return Failed(EPIPE, Trouble::ended);
        }
        // Failures from here on are returned and not retried: the helper may have carried the
        // request out already, and a rename or removal must not run twice.
        return TakeReply(state, connection, kind, lock);
    }
}

// Puts the bytes in an anonymous memory file, so data far larger than a socket message can travel
// as one descriptor. An empty result means it could not be made or filled.
OwnedFd SealedData(std::string_view bytes) {
    OwnedFd fd(::memfd_create("kavo-user-file", MFD_CLOEXEC | MFD_ALLOW_SEALING));
    if (!fd) return fd;
    const core::WriteAllResult written = core::WriteAll(fd.get(), bytes);
    // A partly written file is dropped, or the helper would store a cut-off version as if it were
    // whole.
    if (written.error != 0 || !written.complete) return OwnedFd();
    // The helper reads a file nobody can change any more.
    ::fcntl(fd.get(), F_ADD_SEALS, F_SEAL_SHRINK | F_SEAL_GROW | F_SEAL_WRITE | F_SEAL_SEAL);
    return fd;
}

// Every part ends with a NUL, the last one too, and empty parts are kept: "/a", NUL, NUL gives
// "/a" and an empty text. A tail without its NUL refuses the whole answer.
std::optional<UserFolders> ParseFolders(const std::string& text) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\0', start);
        if (end == std::string::npos) return std::nullopt;
        parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    // One part for each member of UserFolders. An empty folder still needs its NUL, or the count
    // falls short.
    if (parts.size() != 11) return std::nullopt;
    for (const std::string& part : parts) {
        // The text comes from a process the user controls, so only absolute paths are taken, or an
        // empty one for an unknown folder.
        if (!part.empty() && part.front() != '/') return std::nullopt;
    }
    // Filled by position: the order of the parts must match the order in which UserFolders
    // declares its members.
    return UserFolders{parts[0], parts[1], parts[2], parts[3], parts[4], parts[5],
                       parts[6], parts[7], parts[8], parts[9], parts[10]};
}

// The checks every request passes before it is carried out, here or in the helper.
std::optional<HelperReply> Refused(std::string_view first, std::string_view second,
                                   std::string_view third,
                                   const std::optional<std::string_view>& data) {
    // A NUL inside a path would cut it short in a system call and name another file. Three texts
    // of 4096 bytes and the 32-byte header make 12320, within the request limit of 16384.
    for (std::string_view part : {first, second, third}) {
        if (part.size() > kUserFilePathLimit || part.find('\0') != std::string_view::npos)
            return ErrorReply(ENAMETOOLONG);
    }
    if (data && data->size() > kUserFileWriteLimit) return ErrorReply(EFBIG);
    return std::nullopt;
}

UserFileRequestHeader MakeHeader(UserFileRequest kind, std::string_view first,
                                 std::string_view second, std::string_view third,
                                 std::uint32_t mode, std::uint32_t flags, std::uint64_t limit) {
    // The lengths fit 32 bits because both callers have passed the texts through Refused first,
    // which caps each at 4096 bytes.
    UserFileRequestHeader header;
    header.kind = static_cast<std::uint32_t>(kind);
    header.mode = mode;
    header.flags = flags;
    header.firstLength = static_cast<std::uint32_t>(first.size());
    header.secondLength = static_cast<std::uint32_t>(second.size());
    header.thirdLength = static_cast<std::uint32_t>(third.size());
    header.limit = limit;
    return header;
}

}  // namespace user_file_helper_client

ssize_t SendUserFileMessage(int socket, const iovec* parts, std::size_t count, int fd, int flags) {
    // The control data is read as a cmsghdr, so the raw bytes need its alignment.
    alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int))] = {};
    msghdr message{};
    message.msg_iov = const_cast<iovec*>(parts);
    message.msg_iovlen = count;
    // A negative `fd` sends the parts alone, with no control data.
    if (fd >= 0) {
        message.msg_control = control;
        message.msg_controllen = sizeof control;
        cmsghdr* c = CMSG_FIRSTHDR(&message);
        c->cmsg_level = SOL_SOCKET;
        c->cmsg_type = SCM_RIGHTS;
        // CMSG_LEN is the header and the data without the padding at the end; the buffer above is
        // sized with CMSG_SPACE, which includes it.
        c->cmsg_len = CMSG_LEN(sizeof(int));
        std::memcpy(CMSG_DATA(c), &fd, sizeof(int));
    }
    ssize_t n = -1;
    do {
        // MSG_NOSIGNAL turns a closed other end into EPIPE instead of a SIGPIPE that would end the
        // process; Exchange relies on that error to try a fresh helper.
        n = ::sendmsg(socket, &message, MSG_NOSIGNAL | flags);
    } while (n < 0 && errno == EINTR);
    return n;
}

ssize_t ReceiveUserFileMessage(int socket, char* data, std::size_t size, std::vector<int>& fds,
                               bool& truncated, int flags) {
    iovec io{data, size};
    // Room for four descriptors although a message should bring at most one, so that extra ones
    // arrive, are counted by the caller and get closed.
    alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int) * 4)] = {};
    msghdr message{};
    message.msg_iov = &io;
    message.msg_iovlen = 1;
    message.msg_control = control;
    message.msg_controllen = sizeof control;
    ssize_t n = -1;
    do {
        // Close-on-exec is set as the descriptors arrive, leaving no moment in which a program
        // started by another thread could inherit them.
        n = ::recvmsg(socket, &message, MSG_CMSG_CLOEXEC | flags);
    } while (n < 0 && errno == EINTR);
    for (cmsghdr* c = CMSG_FIRSTHDR(&message); n > 0 && c != nullptr;
         c = CMSG_NXTHDR(&message, c)) {
        if (c->cmsg_level != SOL_SOCKET || c->cmsg_type != SCM_RIGHTS) continue;
        // On a 64-bit system CMSG_LEN(0) is 16, so a length of 20 means one descriptor and 24
        // means two.
        const std::size_t count = (c->cmsg_len - CMSG_LEN(0)) / sizeof(int);
        for (std::size_t i = 0; i < count; ++i) {
            int fd = -1;
            // Copied bytewise, as the control data is not promised to be aligned for an int.
            std::memcpy(&fd, CMSG_DATA(c) + i * sizeof(int), sizeof fd);
            fds.push_back(fd);
        }
    }
    truncated = (message.msg_flags & (MSG_TRUNC | MSG_CTRUNC)) != 0;
    return n;
}

std::string RandomFileNamePart(std::size_t length) {
    static constexpr char kCharacters[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    unsigned char bytes[32] = {};
    // Longer requests are cut to the 32 bytes available, so the name may be shorter than asked
    // for.
    length = std::min(length, sizeof bytes);
    std::size_t got = 0;
    // getrandom may give fewer bytes than asked or be interrupted, so it is called until the
    // buffer is filled.
    while (got < length) {
        const ssize_t n = ::getrandom(bytes + got, length - got, 0);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        got += static_cast<std::size_t>(n);
    }
    std::string name(length, 'x');
    // The array's size counts its closing NUL, so one less leaves 62 characters. A byte of 200
    // gives 200 % 62 = 14, which is 'O'.
    for (std::size_t i = 0; i < length; ++i)
        name[i] = kCharacters[bytes[i] % (sizeof kCharacters - 1)];
    return name;
}

// A '/' or ".." would let a name lead out of the folder it is joined to.
bool IsPlainFileName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos;
}

bool StartUserFileHelper(const InvokingUserInfo& user, const UserHelperEnvironment& environment,
                         UserFileHelperLoop loop) {
    // Clears the old helper, launcher and folders first, so nothing of an earlier user remains if
    // this start fails.
    StopUserFileHelper();
    if (!user.hasValue) return false;
    std::optional<UserFileHelperLauncher> launcher =
        StartUserFileHelperLauncher(user, environment, loop);
    if (!launcher) return false;
    user_file_helper_client::HelperState& state = user_file_helper_client::State();
    {
        // This lock must be gone before the request below, because Exchange takes the same mutex,
        // which cannot be locked twice by one thread.
        std::lock_guard lock(state.mutex);
        state.launcher = std::move(launcher->socket);
        state.launcherPid = launcher->pid;
        // Lifts a deadline set by EndUserFileHelperWaitsBy for an earlier helper.
        state.waitsEndBy = user_file_helper_client::Clock::time_point::max();
    }
    // The first request starts the first helper.
    HelperReply folders = AskUserFileHelper(UserFileRequest::resolveFolders, {});
    std::lock_guard lock(state.mutex);
    if (folders.ok) state.folders = user_file_helper_client::ParseFolders(folders.text);
    // A helper that answered with an error still counts as started; one that was ended over this
    // first request has left the connection null.
    return state.connection != nullptr;
}

// May be called when nothing runs: each step then finds nothing to do.
void StopUserFileHelper() {
    user_file_helper_client::HelperState& state = user_file_helper_client::State();
    std::unique_lock lock(state.mutex);
    // Without its launcher no helper is started again; the launcher's end ends its helpers.
    state.launcher = providers::OwnedFd();
    // A local copy is handed over, since End resets the state's own pointer while still using the
    // connection.
    if (std::shared_ptr<user_file_helper_client::Connection> connection = state.connection)
        user_file_helper_client::End(state, connection, lock);
    // The launcher is this process's child and has to be waited for, or it would stay as a zombie;
    // the helpers are reaped by the launcher.
    if (state.launcherPid > 0) {
        int status = 0;
        while (::waitpid(state.launcherPid, &status, 0) < 0 && errno == EINTR) {
        }
        // Cleared so that a second stop does not wait for a number that is no longer its child.
        state.launcherPid = 0;
    }
    state.folders.reset();
}

void EndUserFileHelperWaitsBy(std::chrono::steady_clock::time_point deadline) {
    user_file_helper_client::HelperState& state = user_file_helper_client::State();
    {
        std::lock_guard lock(state.mutex);
        // The end can only move closer: a later deadline given after an earlier one changes
        // nothing.
        state.waitsEndBy = std::min(state.waitsEndBy, deadline);
    }
    state.turn.notify_all();
}

pid_t UserFileHelperProcessId() {
    user_file_helper_client::HelperState& state = user_file_helper_client::State();
    std::lock_guard lock(state.mutex);
    return state.connection ? state.connection->pid : 0;
}

// The reference points into the shared state and is read without the mutex, so no start or stop
// may run while a caller uses it.
const std::optional<UserFolders>& HelperUserFolders() {
    // Set once at start, before any other thread asks.
    return user_file_helper_client::State().folders;
}

HelperReply AskUserFileHelper(UserFileRequest kind, std::string_view first, std::string_view second,
                              std::string_view third, std::uint32_t mode, std::uint32_t flags,
                              std::uint64_t limit, std::optional<std::string_view> data) {
    using namespace user_file_helper_client;
    // Refused before the socket is touched, so a request that is too large costs neither a helper
    // nor a ticket.
    if (std::optional<HelperReply> refused = Refused(first, second, third, data))
        return std::move(*refused);
    // Lives until Exchange has returned, so a second attempt can send the same descriptor again.
    providers::OwnedFd sealed;
    if (data && !(sealed = SealedData(*data))) return ErrorReply(errno != 0 ? errno : EIO);
    const UserFileRequestHeader header = MakeHeader(kind, first, second, third, mode, flags, limit);
    // The three texts follow the header with nothing between them; its lengths tell them apart.
    // "/a", "b" and an empty third make 32 + 2 + 1 = 35 bytes.
    std::string request(reinterpret_cast<const char*>(&header), sizeof header);
    request.append(first);
    request.append(second);
    request.append(third);
    return Exchange(State(), kind, request, sealed.get());
}

HelperReply ServeUserFileRequestHere(UserFileRequest kind, std::string_view first,
                                     std::string_view second, std::string_view third,
                                     std::uint32_t mode, std::uint32_t flags, std::uint64_t limit,
                                     std::optional<std::string_view> data) {
    using namespace user_file_helper_client;
    // The same limits as on the way to the helper, so a request refused in an elevated run is
    // refused in a normal one too.
    if (std::optional<HelperReply> refused = Refused(first, second, third, data))
        return std::move(*refused);
    user_file_helper_child::Request request;
    request.header = MakeHeader(kind, first, second, third, mode, flags, limit);
    request.first = first;
    request.second = second;
    request.third = third;
    // Only a view of the caller's bytes, with no memory file between, as they outlast this call.
    request.data = data;
    user_file_helper_child::Reply reply = user_file_helper_child::Serve(request, {});
    // Taken over at once, so the early return below closes the descriptor as well.
    providers::OwnedFd fd(reply.fd);
    // What the socket could not carry from the helper is not answered here either.
    if (reply.text.size() > kUserFileReplyLimit - sizeof(UserFileReplyHeader))
        return ErrorReply(E2BIG);
    return FromHeader(reply.header, std::move(reply.text), std::move(fd));
}

// A reply without a message still gives a full line, such as "/a/b: failed".
std::string HelperFailureText(const std::string& path, const HelperReply& reply) {
    return path + ": " + (reply.message.empty() ? std::string("failed") : reply.message);
}

}  // namespace kavo::host::linux_client
