// Reads a level, and the few values that levels share with other content. Every id must be in the catalogue already.
#pragma once

#include "catalogue/ContentNode.h"
#include "catalogue/interfaces/Catalogue.h"

namespace dishwave::catalogue {

Level ReadLevel(const ContentNode& node, const Catalogue& catalogue);

// Some amount of an item that a player can own.
SeveralItem ReadReward(const ContentNode& node, const Catalogue& catalogue);
LimitType ReadLimitType(const ContentNode& node);

} // namespace dishwave::catalogue
