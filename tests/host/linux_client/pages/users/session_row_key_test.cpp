/*
 * Checks that a session's row key writes the account name's length before the name, so a bar
 * inside the name, as in 3:a|b, cannot pass for a field separator.
 */
#include "host/linux_client/pages/users/session_row_key.h"

#include <gtest/gtest.h>

namespace kavo::host::linux_client {
namespace {

TEST(WindowKeysTest, SessionKeysCarryTheIdLength) {
    core::SessionSnapshot session;
    session.sessionNumber = 4294967295u;
    session.discriminator = 18446744073709551615ull;
    session.accountName = "a|b";
    EXPECT_EQ(SessionRowKey(session), "session|4294967295|18446744073709551615|3:a|b");
    session = {};
    EXPECT_EQ(SessionRowKey(session), "session|0|0|0:");
}

}  // namespace
}  // namespace kavo::host::linux_client
