#pragma once

#include "framework/interfaces/Repositories.h"
#include "platform/di/TypeName.h"

namespace dishwave::inline framework {

class TypeKeysProviderDefault final : public ITypeKeysProvider {
public:
    [[nodiscard]] std::string ProvideKey(std::type_index type) const override { return ShortTypeName(type); }
};

} // namespace dishwave::inline framework
