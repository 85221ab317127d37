/*
 * Demangles a type's name through the C++ ABI, or keeps the raw one if that fails.
 */
#include "platform/di/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace dishwave::inline platform {

std::string ShortTypeName(std::type_index type) {
    const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                          std::free);
    const std::string name = readable ? readable.get() : type.name();
    // Searches back from the first '<', past which colons belong to template arguments:
    // "a::B<c::D>" gives "B<c::D>".
    const std::size_t lastColon = name.rfind(':', name.find('<'));
    return lastColon == std::string::npos ? name : name.substr(lastColon + 1);
}

} // namespace dishwave::inline platform
