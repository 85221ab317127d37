// Things that are used again instead of being made anew. A pool never refuses: when all are out, it grows.
#pragma once

#include <algorithm>
#include <functional>
#include <vector>

namespace dishwave::gameplay {

template <class T>
struct PoolItem {
    T itemObject;
    bool free = true;
};

template <class T>
class Pool {
public:
    Pool(std::function<T()> func, int size) : func(std::move(func)) {
        while (std::ssize(objectsInPool) < size) {
            objectsInPool.push_back({this->func()});
        }
    }

    // The oldest that is free.
    T GetFromPool() {
        const auto item = std::ranges::find_if(objectsInPool, &PoolItem<T>::free);
        PoolItem<T>& taken = item != objectsInPool.end() ? *item : objectsInPool.emplace_back(func());
        taken.free = false;
        return taken.itemObject;
    }

    // Ignores what it did not make.
    void BackToPool(const T& object) {
        const auto item = std::ranges::find(objectsInPool, object, &PoolItem<T>::itemObject);
        if (item != objectsInPool.end()) {
            item->free = true;
        }
    }

private:
    std::function<T()> func;
    std::vector<PoolItem<T>> objectsInPool;
};

} // namespace dishwave::gameplay
