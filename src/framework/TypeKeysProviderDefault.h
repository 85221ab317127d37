// Names the record that a repository keeps after its type, so that each type has a place of its own among the
// preferences.
#pragma once

#include "framework/interfaces/Repositories.h"
#include "platform/di/TypeName.h"

namespace dishwave::inline framework {

class TypeKeysProviderDefault final : public ITypeKeysProvider {
public:
    [[nodiscard]] std::string ProvideKey(std::type_index type) const override { return ShortTypeName(type); }
};

} // namespace dishwave::inline framework
