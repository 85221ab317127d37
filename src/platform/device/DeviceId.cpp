/*
 * Settles on one device id from two files and brings both into line with it. The main file wins,
 * then the spare, and a new id is made only when neither is sound.
 */
#include "platform/device/DeviceId.h"

#include "platform/device/Files.h"
#include "platform/device/Folders.h"
#include "platform/device/LossNote.h"
#include "platform/device/Secrets.h"

namespace dishwave::inline platform {
namespace {

// Without a line break, find returns npos and the whole text is taken.
std::string FirstLine(const std::string& text) {
    return text.substr(0, text.find('\n'));
}

bool IsId(const std::string& text) {
    const std::string id = FirstLine(text);
    return id.size() == secureTokenLength && id.find_first_not_of("0123456789abcdef") == std::string::npos;
}

std::optional<std::string> ReadId(const std::filesystem::path& file) {
    const auto text = ReadOrSetAside(file, IsId, "it holds no device id");
    return text ? std::optional(FirstLine(*text)) : std::nullopt;
}

} // namespace

DeviceId::DeviceId(const Folders& folders) {
    const std::filesystem::path file = folders.data / "device-id";
    const std::filesystem::path spareFile = folders.data / "device-id.spare";
    // This must be asked before ReadId, which moves damaged files away. Asked later, a damaged id
    // would look like a first start, and no note would be left.
    const bool hadId = IsThere(file) || IsThere(spareFile);
    const auto id = ReadId(file);
    const auto spare = ReadId(spareFile);
    if (hadId && !id && !spare) {
        LossNote::Leave(folders.data, "The device id is damaged, and without it the account is out of reach.");
    }
    value = id.value_or(spare.value_or(SecureToken()));
    // An empty optional differs from any value, so a missing copy is written too, while a sound
    // one that agrees is left alone.
    if (id != value) {
        WriteFileAtomically(file, value);
    }
    if (spare != value) {
        WriteFileAtomically(spareFile, value);
    }
}

} // namespace dishwave::inline platform
