// The key with which the sandbox till signs receipts and the local backend checks them. It is made at random when
// it is first needed, and kept in the data folder for the player's eyes only, with a twin that stands in for it: a
// receipt that is paid for and not yet taken can be checked with this key alone.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace dishwave::inline platform {

class TillKey {
public:
    explicit TillKey(const std::filesystem::path& dataFolder)
        : file(dataFolder / "till" / "key"), spare(dataFolder / "till" / "key.spare") {}

    // Throws a FileError when there is no key and none can be saved.
    [[nodiscard]] std::string Sign(const std::string& text) const;
    // Throws a FileError when there is no sound key, since a receipt cannot then be judged.
    [[nodiscard]] bool IsSignatureOf(const std::string& text, const std::string& signature) const;

private:
    // The key from either copy, which then mends the other. Nothing when neither is sound.
    [[nodiscard]] std::optional<std::string> Load() const;
    void Keep(const std::filesystem::path& copy, const std::string& key) const;

    std::filesystem::path file;
    std::filesystem::path spare;
};

} // namespace dishwave::inline platform
