// The kinds of trouble that the analytics event "error happened" tells apart. Reports know them by these spellings.
#pragma once

#include <string>

namespace dishwave::services {

enum class ErrorTypes { none, reconnect, oops, notEnoughtHammersForWorldFinish };

inline std::string ToString(ErrorTypes type) {
    switch (type) {
    case ErrorTypes::reconnect:
        return "reconnect";
    case ErrorTypes::oops:
        return "oops";
    case ErrorTypes::notEnoughtHammersForWorldFinish:
        return "notEnoughtHammersForWorldFinish";
    case ErrorTypes::none:
        break;
    }
    return "none";
}

} // namespace dishwave::services
