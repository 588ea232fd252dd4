/*
 * Checks WriteAll on real pipes, once with a thread draining the other end and once with writes
 * that must fail. The result has to say whether everything was written and, if not, which errno
 * stopped it.
 */
#include "core/io/write_all.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <thread>

namespace kavo::core {
namespace {

// Owns both ends. A value of -1 means not open, after a failed pipe2 or once a test has closed the
// end itself.
struct Pipe {
    int read = -1;
    int write = -1;
    explicit Pipe(int flags = 0) {
        int ends[2];
        if (::pipe2(ends, O_CLOEXEC | flags) == 0) {
            read = ends[0];
            write = ends[1];
        }
    }
    ~Pipe() {
        if (read >= 0) ::close(read);
        if (write >= 0) ::close(write);
    }
};

// Returns at end of file, which a pipe reports only after its write end is closed.
std::string Drain(int fd) {
    std::string bytes;
    char chunk[4096];
    ssize_t n = 0;
    while ((n = ::read(fd, chunk, sizeof chunk)) > 0) bytes.append(chunk, std::size_t(n));
    return bytes;
}

// More than a pipe holds, so the write is taken in pieces while the other end drains it.
TEST(WriteAllTest, WritesEveryByteThroughShortWrites) {
    for (const std::size_t size : {std::size_t{0}, std::size_t{5}, std::size_t{1} << 20}) {
        Pipe pipe;
        ASSERT_GE(pipe.write, 0);
        std::string sent(size, '\0');
        for (std::size_t i = 0; i < size; ++i) sent[i] = static_cast<char>(i * 7);
        std::string received;
        std::thread reader([&] { received = Drain(pipe.read); });
        const WriteAllResult result = WriteAll(pipe.write, sent);
        ::close(pipe.write);
        // Keeps the destructor from closing the descriptor twice. The close has to come before the
        // join, or the reader would wait forever.
        pipe.write = -1;
        reader.join();
        EXPECT_TRUE(result.complete) << size;
        EXPECT_EQ(result.error, 0) << size;
        EXPECT_EQ(received, sent) << size;
    }
}

TEST(WriteAllTest, AFailedWriteReportsItsErrno) {
    Pipe full(O_NONBLOCK);
    ASSERT_GE(full.write, 0);
    // Four MiB with nobody reading: the non-blocking pipe fills up and the next write gives
    // EAGAIN.
    const std::string tooMuch(std::size_t{1} << 22, 'x');
    struct Case {
        int fd;
        int error;
    } const cases[] = {{full.write, EAGAIN}, {-1, EBADF}};
    for (const Case& c : cases) {
        const WriteAllResult result = WriteAll(c.fd, tooMuch);
        EXPECT_FALSE(result.complete) << c.fd;
        EXPECT_EQ(result.error, c.error) << c.fd;
    }
}

}  // namespace
}  // namespace kavo::core
