// Pools of scene objects by the name of their group. An object is hidden while it lies in its pool.
#pragma once

#include "gameplay/board/boosters/Pool.h"
#include "platform/scene/Template.h"

#include <map>

namespace dishwave::gameplay {

class PoolManager {
public:
    // A group that has a pool keeps it.
    void AddToPool(const Template& source, const Transform& container, int size, const std::string& idGroup);
    // Shown at that point of the world; an empty handle for a group without a pool.
    Transform TryGetFromPool(const std::string& idGroup, Vec2 position);
    void BackToPool(const Transform& item, const std::string& idGroup);

private:
    std::map<std::string, Pool<Transform>> allPools;
};

} // namespace dishwave::gameplay
