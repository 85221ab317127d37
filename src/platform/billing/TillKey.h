// The key with which the sandbox till signs receipts and the local backend checks them. It is made at random when
// it is first needed, and kept in the data folder for the player's eyes only.
#pragma once

#include <filesystem>
#include <string>

namespace dishwave::inline platform {

class TillKey {
public:
    explicit TillKey(const std::filesystem::path& dataFolder) : file(dataFolder / "till" / "key") {}

    // Throws a FileError when there is no key and none can be saved.
    [[nodiscard]] std::string Sign(const std::string& text) const;
    [[nodiscard]] bool IsSignatureOf(const std::string& text, const std::string& signature) const;

private:
    std::filesystem::path file;
};

} // namespace dishwave::inline platform
