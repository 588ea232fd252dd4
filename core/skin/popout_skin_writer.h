#pragma once

#include <string>

#include "core/skin/popout_skin.h"

namespace kavo::core {

// Every field of a description as one compact JSON object under the description's own field
// names. Not a skin document: it has no "format" and its keys and value forms differ, so the
// document reader refuses it. Throws only for a non-finite number, which a description that
// keeps its ranges never holds.
std::string WritePopoutSkinJson(const PopoutSkin& skin);

}  // namespace kavo::core
