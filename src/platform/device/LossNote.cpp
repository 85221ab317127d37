/*
 * Keeps a single note in the data folder as a file whose presence is the signal; a later loss
 * overwrites an earlier one.
 */
#include "platform/device/LossNote.h"

#include "platform/device/Files.h"
#include "platform/log/Log.h"

namespace dishwave::inline platform::LossNote {
namespace {

constexpr auto fileName = "loss.txt";

} // namespace

void Leave(const std::filesystem::path& dataFolder, const std::string& loss) {
    // Logged first, so the loss is on record even when the note cannot be written.
    Log::Error("{}", loss);
    try {
        WriteFileAtomically(dataFolder / fileName, loss);
    } catch (const FileError& error) {
        Log::Error("{}", error.what());
    }
}

bool IsLeft(const std::filesystem::path& dataFolder) {
    std::error_code ignored;
    return std::filesystem::is_regular_file(dataFolder / fileName, ignored);
}

void Remove(const std::filesystem::path& dataFolder) {
    std::error_code ignored;
    std::filesystem::remove(dataFolder / fileName, ignored);
}

} // namespace dishwave::inline platform::LossNote
