/*
 * Checks how account data becomes observed session figures, using an administrator with id 0 and
 * no login shell, and an ordinary user without a full name.
 */
#include "providers/os/session_account.h"

#include <gtest/gtest.h>

namespace kavo::providers {
namespace {

using core::ObservedValueStatus;

TEST(SetSessionUserId, FillsAccountFigures) {
    core::ValueProvenance provenance;
    provenance.sourceId = "linux.sessions";
    provenance.generation = 9;

    core::SessionSnapshot root;
    // The values are user id, full name, primary group, home directory, login shell and
    // administrator flag. An empty text becomes notApplicable with no value, while id 0 and a
    // false flag are real answers with the status zero.
    SetSessionUserId(root, {0, "root", "root", "/root", "", true}, provenance);
    EXPECT_EQ(root.linuxUserId.status, ObservedValueStatus::zero);
    EXPECT_EQ(root.linuxUserId.value, 0U);
    EXPECT_EQ(root.linuxLoginShell.status, ObservedValueStatus::notApplicable);
    EXPECT_FALSE(root.linuxLoginShell.value);
    EXPECT_EQ(root.linuxHomeDirectory.value, "/root");
    EXPECT_EQ(root.linuxAdministrator.status, ObservedValueStatus::valid);
    EXPECT_EQ(root.linuxLoginShell.provenance, provenance);

    core::SessionSnapshot user;
    SetSessionUserId(user, {1000, "", "users", "/home/a", "/bin/sh", false}, provenance);
    EXPECT_EQ(user.linuxUserId.value, 1000U);
    EXPECT_EQ(user.linuxFullName.status, ObservedValueStatus::notApplicable);
    EXPECT_EQ(user.linuxPrimaryGroup.value, "users");
    EXPECT_EQ(user.linuxAdministrator.status, ObservedValueStatus::zero);
    EXPECT_EQ(user.linuxAdministrator.value, false);
}

}  // namespace
}  // namespace kavo::providers
