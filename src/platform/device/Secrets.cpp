/*
 * Makes random tokens, and turns secrets into forms for recognising or logging them.
 */
#include "platform/device/Secrets.h"

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <fmt/core.h>

namespace dishwave::inline platform {

std::string SecureToken() {
    QRandomGenerator& source = *QRandomGenerator::system();
    // Each half is padded to 16 digits, so a small number does not shorten the token.
    return fmt::format("{:016x}{:016x}", source.generate64(), source.generate64());
}

std::string Fingerprint(std::string_view secret) {
    const QByteArrayView bytes(secret.data(), std::ssize(secret));
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().toStdString();
}

std::string Masked(std::string_view secret) {
    constexpr std::size_t shown = 4;
    // Up to four characters stay hidden, as the tail would be the whole secret.
    return fmt::format("...{}", secret.size() > shown ? secret.substr(secret.size() - shown) : "");
}

} // namespace dishwave::inline platform
