#pragma once

#include <QString>
#include <cstddef>
#include <string>
#include <vector>

#include "providers/process/process_details.h"

// How the inspector's three lower sections word a details record.
namespace kavo::host::linux_client {

// The arguments as one line; an empty argument, or one with a blank, a double quote or a
// control character from tab to carriage return, is quoted with its backslashes and double
// quotes escaped.
std::string QuoteCommandLine(const std::vector<std::string>& arguments);

// The command line section shows at most this many bytes, then how many more there are.
inline constexpr std::size_t kCommandLineShownBytes = 65536;

QString CommandLineSectionText(const providers::ProcessDetails& details);
// The descriptors grouped by kind under "Label (count)" headers, groups ordered by label.
QString DescriptorsSectionText(const providers::ProcessDetails& details);

}  // namespace kavo::host::linux_client
