#include "platform/device/DeviceId.h"

#include "platform/device/Files.h"
#include "platform/device/Folders.h"
#include "platform/device/LossNote.h"
#include "platform/device/Secrets.h"

namespace dishwave::inline platform {
namespace {

std::optional<std::string> ReadId(const std::filesystem::path& file) {
    const auto text = ReadFile(file);
    if (!text) {
        return std::nullopt;
    }
    std::string id = text->substr(0, text->find('\n'));
    if (id.size() != secureTokenLength || id.find_first_not_of("0123456789abcdef") != std::string::npos) {
        SetAside(file, "it holds no device id");
        return std::nullopt;
    }
    return id;
}

} // namespace

DeviceId::DeviceId(const Folders& folders) {
    const std::filesystem::path file = folders.data / "device-id";
    const std::filesystem::path spareFile = folders.data / "device-id.spare";
    const bool hadId = ReadFile(file) || ReadFile(spareFile);
    const auto id = ReadId(file);
    const auto spare = ReadId(spareFile);
    if (hadId && !id && !spare) {
        LossNote::Leave(folders.data, "The device id is damaged, and without it the account is out of reach.");
    }
    value = id.value_or(spare.value_or(SecureToken()));
    if (id != value) {
        WriteFileAtomically(file, value);
    }
    if (spare != value) {
        WriteFileAtomically(spareFile, value);
    }
}

} // namespace dishwave::inline platform
