#include "player/storage/GuardedFile.h"

#include "platform/device/Files.h"
#include "platform/device/LossNote.h"
#include "platform/log/Log.h"

namespace dishwave::player {

namespace {

constexpr auto spareFolder = "spare";

bool Attempt(const std::function<void()>& action) {
    try {
        action();
        return true;
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        return false;
    }
}

std::optional<std::string> ReadChecked(const std::filesystem::path& file, const GuardedFile::Check& check) {
    // Read whole, such a file would only fill the memory and the log.
    std::error_code unknown;
    if (const auto size = std::filesystem::file_size(file, unknown); !unknown && size > GuardedFile::largestSize) {
        throw std::length_error(fmt::format("it holds {} bytes, far more than the game ever writes", size));
    }
    auto text = ReadFile(file);
    if (text) {
        check(*text);
    }
    return text;
}

} // namespace

GuardedFile::GuardedFile(const std::filesystem::path& dataFolder, const std::filesystem::path& name)
    : dataFolder(dataFolder), file(dataFolder / name), spare(dataFolder / spareFolder / name.filename()) {}

std::optional<std::string> GuardedFile::Read(const Check& check) const {
    try {
        auto text = ReadChecked(file, check);
        if (text) {
            WriteSpare(*text);
        } else if (IsThere(spare)) {
            // The game itself removes the twin first.
            return Restore("it is missing", check);
        }
        return text;
    } catch (const AccessDenied&) {
        throw;
    } catch (const std::exception& damage) {
        return Restore(damage.what(), check);
    }
}

bool GuardedFile::Write(const std::string& text) const {
    // An outdated twin would bring back what has been spent or sent since, so it goes first.
    RemoveSpare();
    if (!Attempt([&] { WriteFileAtomically(file, text); })) {
        return false;
    }
    WriteSpare(text);
    return true;
}

bool GuardedFile::Remove() const {
    RemoveSpare();
    return Attempt([&] { RemoveFile(file); });
}

std::optional<std::string> GuardedFile::Restore(const std::string& damage, const Check& check) const {
    std::optional<std::string> text;
    try {
        text = ReadChecked(spare, check);
    } catch (const AccessDenied&) {
        throw;
    } catch (const FileError& error) {
        Log::Error("{}", error.what());
    } catch (const std::exception& damage) {
        Log::Error("{} is damaged too: {}", spare.string(), damage.what());
    }
    // A file that is missing has nothing to set aside, and saying that it cannot be would be a false alarm.
    if (std::error_code ignored; std::filesystem::exists(file, ignored)) {
        Attempt([&] { SetAside(file, damage); });
    }
    if (!text) {
        RemoveSpare();
        LossNote::Leave(dataFolder, file.string() + " is lost, and so is its spare copy.");
    } else if (Attempt([&] { WriteFileAtomically(file, *text); })) {
        Log::Warning("{} was restored from its spare copy.", file.string());
    }
    return text;
}

// A twin that is missing costs nothing while the file is sound, so its trouble is only a warning.
void GuardedFile::WriteSpare(const std::string& text) const {
    try {
        MakeOwnFolder(spare.parent_path());
        WriteFileAtomically(spare, text, Flush::Skip);
    } catch (const FileError& error) {
        Log::Warning("{}", error.what());
    }
}

void GuardedFile::RemoveSpare() const {
    std::error_code ignored;
    // Whatever a folder elsewhere holds under that name is not the game's to remove.
    if (std::filesystem::symlink_status(spare.parent_path(), ignored).type() == std::filesystem::file_type::directory) {
        std::filesystem::remove(spare, ignored);
    }
}

} // namespace dishwave::player
