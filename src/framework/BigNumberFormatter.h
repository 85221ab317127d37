// Writes a big number short, with a suffix for each three powers of ten: 12.34K, 1.50M, 2.00aa. Nothing on screen
// uses it yet: coins, hammers, prices and counts are shown whole, with commas.
#pragma once

#include "framework/interfaces/BigNumber.h"

namespace dishwave::inline framework {

class BigNumberFormatter final : public IBigNumberFormatter {
public:
    [[nodiscard]] std::string Format(BigNumber value) const override;
    [[nodiscard]] std::string FormatToLower(BigNumber value) const override;
    [[nodiscard]] std::string FormatToBigger(BigNumber value) const override;
};

} // namespace dishwave::inline framework
