#pragma once

#include "catalogue/interfaces/Items.h"
#include "store/popup/StoreViewEntity.h"

namespace dishwave::store {

// An item that the game does not know has no picture.
inline std::vector<PicturedItem> WithPictures(const std::vector<catalogue::SeveralItem>& items,
                                              const catalogue::ItemsCollection& itemsCollection) {
    std::vector<PicturedItem> pictured;
    for (const catalogue::SeveralItem& item : items) {
        const catalogue::Item* known = itemsCollection.GetItemById(item.itemId);
        pictured.push_back({item, known != nullptr ? known->sprite : ""});
    }
    return pictured;
}

} // namespace dishwave::store
