#include "platform/billing/TillKey.h"

#include "platform/device/Files.h"
#include "platform/device/Secrets.h"
#include "platform/log/Log.h"

#include <QMessageAuthenticationCode>

#include <algorithm>
#include <cctype>

namespace dishwave::inline platform {
namespace {

std::string Signature(const std::string& text, const std::string& key) {
    const QByteArray code = QMessageAuthenticationCode::hash(
        QByteArray::fromStdString(text), QByteArray::fromStdString(key), QCryptographicHash::Sha256);
    return code.toBase64().toStdString();
}

} // namespace

std::string TillKey::Sign(const std::string& text) const {
    std::optional<std::string> key = Load();
    if (!key) {
        key = SecureToken();
        Keep(file, *key);
        Keep(spare, *key);
    }
    return Signature(text, *key);
}

bool TillKey::IsSignatureOf(const std::string& text, const std::string& signature) const {
    const std::optional<std::string> key = Load();
    if (!key) {
        // A receipt is only ever signed with a key at hand, so this one's key has been lost since.
        throw FileError(fmt::format("A receipt cannot be checked without the till's key {}.", file.string()));
    }
    return Signature(text, *key) == signature;
}

std::optional<std::string> TillKey::Load() const {
    // A key is made of lowercase hexadecimal digits, so garbage of the same length is damage too.
    const auto isKey = [](const std::string& key) {
        return key.size() == secureTokenLength && std::ranges::all_of(key, [](char digit) {
                   return std::isdigit(static_cast<unsigned char>(digit)) || (digit >= 'a' && digit <= 'f');
               });
    };
    const std::optional<std::string> key = ReadOrSetAside(file, isKey, "it is no key");
    const std::optional<std::string> spareKey = ReadOrSetAside(spare, isKey, "it is no key");
    const std::optional<std::string> sound = key ? key : spareKey;
    if (!sound) {
        return std::nullopt;
    }
    // The key is at hand, so a copy that cannot be mended now can wait for the next time.
    try {
        if (key != sound) {
            Keep(file, *sound);
            Log::Warning("{} was restored from its spare copy.", file.string());
        }
        if (spareKey != sound) {
            Keep(spare, *sound);
        }
    } catch (const FileError& error) {
        Log::Warning("{}", error.what());
    }
    return sound;
}

void TillKey::Keep(const std::filesystem::path& copy, const std::string& key) const {
    WriteFileAtomically(copy, key);
    std::error_code ignored;
    permissions(copy, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write, ignored);
}

} // namespace dishwave::inline platform
