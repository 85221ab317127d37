#include "platform/billing/TillKey.h"

#include "platform/device/Files.h"
#include "platform/device/Secrets.h"

#include <QMessageAuthenticationCode>

namespace dishwave::inline platform {
namespace {

std::string Signature(const std::string& text, const std::string& key) {
    const QByteArray code = QMessageAuthenticationCode::hash(
        QByteArray::fromStdString(text), QByteArray::fromStdString(key), QCryptographicHash::Sha256);
    return code.toBase64().toStdString();
}

} // namespace

std::string TillKey::Sign(const std::string& text) const {
    std::optional<std::string> key = ReadFile(file);
    if (key && key->size() != secureTokenLength) {
        SetAside(file, "it is no key");
        key.reset();
    }
    if (!key) {
        key = SecureToken();
        WriteFileAtomically(file, *key);
        std::error_code ignored;
        permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write, ignored);
    }
    return Signature(text, *key);
}

bool TillKey::IsSignatureOf(const std::string& text, const std::string& signature) const {
    try {
        const std::optional<std::string> key = ReadFile(file);
        return key && key->size() == secureTokenLength && Signature(text, *key) == signature;
    } catch (const FileError&) {
        return false;
    }
}

} // namespace dishwave::inline platform
