#pragma once

#include <string>

namespace kavo::host::linux_client {

// A fresh random version-4 UUID in upper-case hexadecimal, the name of a saved scan.
std::string NewDiskScanId();

}  // namespace kavo::host::linux_client
