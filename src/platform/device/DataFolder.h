// The folder with the player's files, which only one running copy of the game may use.
#pragma once

#include <filesystem>

namespace dishwave::inline platform {

// $XDG_DATA_HOME/dishwave, or its usual place under the home folder. Throws a FileError when there is neither.
std::filesystem::path DefaultDataFolder();

// Holds the folder for as long as it lives. The system lets go of it however the process ends.
class DataFolderLock {
public:
    // Makes the folder if need be. Throws a FileError with a sentence for the player when it is unwritable or in use.
    explicit DataFolderLock(const std::filesystem::path& folder);
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;
    ~DataFolderLock();

private:
    int descriptor = -1;
};

} // namespace dishwave::inline platform
