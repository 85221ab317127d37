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
