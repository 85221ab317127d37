#pragma once

#include <string>

namespace dishwave::player {

// What reports say about a product of the store.
struct ProductInfo {
    std::string id;
    std::string isoCurrencyCode;
    // In that currency: 4.99.
    double localizedPrice = 0;
};

} // namespace dishwave::player
