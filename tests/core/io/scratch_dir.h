#pragma once

// The settings tests still name the helpers by this path and namespace.
#include "tests/support/scratch_dir.h"
#include "tests/support/unprivileged.h"

namespace kavo::core {
namespace testing_support = ::kavo::test_support;
}
