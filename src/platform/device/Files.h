// The player's files, read and written whole. A write replaces a file in one step, so that after a crash or a power
// cut it holds either the old bytes or the new ones.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace dishwave::inline platform {

// Says in one sentence which file could not be used, and why.
struct FileError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A file or folder that the permissions keep from the game. It is not damaged, and nothing may be done in its place.
struct AccessDenied : FileError {
    using FileError::FileError;
};

// Nothing when there is no such file. Like everything here, it throws a FileError when the disk refuses, and an
// AccessDenied when the permissions do.
std::optional<std::string> ReadFile(const std::filesystem::path& file);

// Whether there is something by that name, a link included. Throws an AccessDenied when nobody may know.
bool IsThere(const std::filesystem::path& file);

// A spare copy needs no wait for the disk: while the file that it stands in for is sound, it costs nothing to lose.
enum class Flush { Wait, Skip };

// Makes the folder if need be. When it throws, the file is as it was. Whatever stood in the way of the temporary
// file, a link included, is replaced rather than written through.
void WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes, Flush flush = Flush::Wait);

// Makes the folder if need be. Throws when something else has its name, a link to a folder elsewhere included, so
// that nothing written there leaves the data folder.
void MakeOwnFolder(const std::filesystem::path& folder);

// A file that is not there is no error.
void RemoveFile(const std::filesystem::path& file);

// The files directly in a folder, by name, without the leftovers of interrupted writes. Empty without the folder.
std::vector<std::filesystem::path> ListFiles(const std::filesystem::path& folder);

// Moves a file that makes no sense into the folder "damaged" beside it, logs the reason, and returns the new path.
std::filesystem::path SetAside(const std::filesystem::path& file, std::string_view reason);

// The bytes of a small file that the game can make again or restore. A file that cannot be read for damage, a folder
// in its place included, or whose bytes are not sound, is set aside with `complaint`, and reads as none.
std::optional<std::string> ReadOrSetAside(const std::filesystem::path& file,
                                          const std::function<bool(const std::string&)>& isSound,
                                          std::string_view complaint);

// For headless runs, which write hours of play in seconds: from now on this process does not wait for the disk.
// Its writes stay atomic and outlive a crash, but not a power cut.
void SkipDiskFlushes();
bool AreDiskFlushesSkipped();

} // namespace dishwave::inline platform
