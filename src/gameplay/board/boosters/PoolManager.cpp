/*
 * Looks up the pool of a group and keeps visibility in step with it: objects are shown when taken
 * and hidden when returned.
 */
#include "gameplay/board/boosters/PoolManager.h"

namespace dishwave::gameplay {

void PoolManager::AddToPool(const Template& source, const Transform& container, int size, const std::string& idGroup) {
    // Captures copies of both handles, because the pool calls this again whenever it has to grow.
    const auto makeHidden = [source, container] {
        const Transform item = source.Instantiate(container);
        item.SetActive(false);
        return item;
    };
    allPools.try_emplace(idGroup, makeHidden, size);
}

Transform PoolManager::TryGetFromPool(const std::string& idGroup, Vec2 position) {
    const auto pool = allPools.find(idGroup);
    if (pool == allPools.end()) {
        return {};
    }
    const Transform item = pool->second.GetFromPool();
    // Placed before it is shown, so that it doesn't appear at its last position.
    item.SetPosition(position);
    item.SetActive(true);
    return item;
}

void PoolManager::BackToPool(const Transform& item, const std::string& idGroup) {
    if (const auto pool = allPools.find(idGroup); pool != allPools.end()) {
        item.SetActive(false);
        pool->second.BackToPool(item);
    }
}

} // namespace dishwave::gameplay
