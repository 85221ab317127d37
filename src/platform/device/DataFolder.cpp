/*
 * Chooses the folder for the player's files and keeps a second copy of the game out of it. The
 * lock is an flock on a file inside the folder and lasts as long as the descriptor stays open, so
 * the constructor takes it and the destructor gives it up.
 */
#include "platform/device/DataFolder.h"

#include "platform/device/Files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

namespace dishwave::inline platform {
namespace {

// An unset variable gives an empty path. That is not absolute, so the caller passes over it just
// as it does over a relative one.
std::filesystem::path PathFromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    return value != nullptr ? value : "";
}

FileError Unwritable(const std::filesystem::path& folder, std::string_view reason) {
    return FileError(fmt::format("Cannot write to the data folder {}: {}.", folder.string(), reason));
}

} // namespace

std::filesystem::path DefaultDataFolder() {
    if (const auto dataHome = PathFromEnvironment("XDG_DATA_HOME"); dataHome.is_absolute()) {
        return dataHome / "dishwave";
    }
    if (const auto home = PathFromEnvironment("HOME"); home.is_absolute()) {
        return home / ".local/share/dishwave";
    }
    throw FileError("There is no home folder for the game's files; name a folder with --data-dir.");
}

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        throw Unwritable(folder, error.message());
    }
    // Closed on exec, or a browser that the game opened would hold the lock after the game has ended.
    if (access(folder.c_str(), W_OK) != 0) {
        throw Unwritable(folder, std::strerror(errno));
    }
    const std::filesystem::path lock = folder / "lock";
    // Only the lock on the open file counts, not the file's existence: one left over from an
    // earlier run keeps nobody out.
    descriptor = open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (descriptor < 0) {
        throw Unwritable(folder, fmt::format("cannot open {}: {}", lock.string(), std::strerror(errno)));
    }
    // A file system without locks is no reason not to play.
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // No destructor runs for an object whose constructor throws, so the descriptor has to be
        // closed here.
        close(descriptor);
        throw FileError(fmt::format("Another copy of the game is already running on {}.", folder.string()));
    }
}

DataFolderLock::~DataFolderLock() {
    close(descriptor);
}

} // namespace dishwave::inline platform
