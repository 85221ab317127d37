/*
 * Escapes and checks text meant for addresses, by way of Qt's encoder and URL parser.
 */
#include "platform/device/Url.h"

#include <QUrl>

#include <algorithm>

namespace dishwave::inline platform {

std::string PercentEncode(std::string_view text) {
    return QByteArray(text.data(), std::ssize(text)).toPercentEncoding().toStdString();
}

bool IsLettersAndDigits(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, [](char c) {
        // Spelled out, since std::isalnum follows the locale and is undefined for negative chars.
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    });
}

bool IsWebAddress(std::string_view url) {
    const QUrl parsed(QString::fromUtf8(url.data(), std::ssize(url)));
    // "example.com" alone parses as a path, so its host is empty and it is refused.
    return parsed.isValid() && !parsed.host().isEmpty() && (parsed.scheme() == "http" || parsed.scheme() == "https");
}

} // namespace dishwave::inline platform
