// A file that holds the only copy of something that the player has earned. It is replaced in one step, and has a twin
// in the folder "spare" that stands in should it be found damaged. Trouble with the disk is logged, never thrown, but
// for a file that the permissions keep from the game: that is no damage, and it stops the start.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace dishwave::player {

class GuardedFile {
public:
    // Throws for a text that makes no sense.
    using Check = std::function<void(const std::string&)>;

    // Far more than the game ever writes in one file: a larger one is damage.
    static constexpr std::size_t largestSize = std::size_t{4} << 20;

    GuardedFile(const std::filesystem::path& dataFolder, const std::filesystem::path& name);

    [[nodiscard]] const std::filesystem::path& Path() const { return file; }

    // A damaged file is set aside and restored from its twin. Nothing when there never was a file, or when both are
    // damaged, of which the player will be told. Throws an AccessDenied, and changes nothing, when either copy may
    // not be read.
    [[nodiscard]] std::optional<std::string> Read(const Check& check) const;

    // Both are false when the file is still as it was.
    bool Write(const std::string& text) const;
    bool Remove() const;

private:
    [[nodiscard]] std::optional<std::string> Restore(const std::string& damage, const Check& check) const;
    void WriteSpare(const std::string& text) const;
    void RemoveSpare() const;

    std::filesystem::path dataFolder;
    std::filesystem::path file;
    std::filesystem::path spare;
};

} // namespace dishwave::player
