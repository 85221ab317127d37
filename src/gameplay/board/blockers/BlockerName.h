// What templates and analytics call each kind of card blocker.
#pragma once

#include "catalogue/interfaces/Level.h"

#include <array>

namespace dishwave::gameplay {

using BlockerType = catalogue::CardBlockerConfigDto::BlockerType;

inline std::string BlockerName(BlockerType type) {
    constexpr std::array names{"Ice", "Chain", "Zip", "Liquid"};
    return names.at(static_cast<std::size_t>(type));
}

} // namespace dishwave::gameplay
