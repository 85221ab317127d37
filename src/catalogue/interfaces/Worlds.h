// The restaurants that the player works through: their levels, their furnishings and their visitors.
#pragma once

#include "catalogue/interfaces/ClientCollection.h"
#include "catalogue/interfaces/Level.h"

#include <optional>

namespace dishwave::catalogue {

struct Visitor {
    std::string id;
    TemplatePath visitorView;
};

struct UpgradeLevel {
    // What it takes to get here from the level below.
    int hammersCost = 0;
    TemplatePath prefab;
    float iconScale = 1;
};

// A furnishing. At level 0 it has not been upgraded yet.
struct WorldUpgradableItem {
    std::string id;
    TemplatePath defaultPrefab;
    float defaultIconScale = 1;
    std::vector<UpgradeLevel> upgradeLevels;

    [[nodiscard]] int MaxUpgradeLevel() const { return static_cast<int>(upgradeLevels.size()); }
    [[nodiscard]] std::optional<TemplatePath> GetPrefabForLevel(int level) const;
    // Empty when there is nothing left to upgrade.
    [[nodiscard]] std::optional<int> GetUpgradeHammersCost(int upgradeFromLevel) const;
    [[nodiscard]] float GetIconScale(int level) const;
};

struct World {
    std::string id;
    TemplatePath worldPrefab;
    std::string name;
    int order = 0;
    ImagePath previewIcon;
    SeveralItem simpleLevelReward;
    SeveralItem hardLevelReward;
    // For completing the world.
    std::vector<SeveralItem> rewards;
    std::vector<Level> levelConfigsDto;
    std::vector<std::string> upgradableItems;

    // By its number within the world, from 1; null when there is no such level.
    [[nodiscard]] const Level* GetLevel(int levelNumber) const;
};

struct WorldsSequence {
    std::string id;
    std::vector<std::string> worldsId;
};

// What checking the content needs to know from outside it.
class ICollectionsTestSource {
public:
    virtual ~ICollectionsTestSource() = default;

    // The furnishings that the world's view has a slot for.
    [[nodiscard]] virtual std::vector<std::string> GetItemSlotIds(const World& world) const = 0;
};

class WorldCollection : public ClientCollection<World> {
public:
    using ClientCollection::ClientCollection;

    // Without a source, the worlds are not compared with their views.
    [[nodiscard]] std::vector<std::string> CheckForErrors(const ICollectionsTestSource* source = nullptr) const;
};

using VisitorCollection = ClientCollection<Visitor>;
using WorldUpgradableItemCollection = ClientCollection<WorldUpgradableItem>;
using WorldsSequenceCollection = ClientCollection<WorldsSequence>;

} // namespace dishwave::catalogue
