// The deck as the board shows it.
#pragma once

#include "gameplay/rules/deck/IngredientCardDataEntity.h"
#include "platform/scene/Transform.h"

namespace dishwave::gameplay {

struct IngredientCardViewEntity {
    CardPtr data;
    // The card is on top, or has been used.
    bool isFaceSide = false;
    // Only an ingredient card has one.
    catalogue::ImagePath icon;
    // The line of a recipe panel that a card flies to once it has filled it.
    Transform flyTarget;
};

struct IngredientDeckViewEntity {
    // By order, used cards included.
    std::vector<IngredientCardViewEntity> desk;
};

struct CardBlockerViewEntity {
    catalogue::CardBlockerConfigDto dto;
    IngredientCardViewEntity blockedByCard;
    // The player's booster opens it.
    bool isAntiBlockerEnabled = false;
};

} // namespace dishwave::gameplay
