/*
 * Reads, writes, lists and removes the game's files, and turns errors into a FileError, or an
 * AccessDenied where permission is lacking. New content goes to a temporary neighbour that is then
 * renamed over the target, so a reader meets the old content or the new, never a part. Damaged
 * files are moved to a "damaged" folder beside them and not deleted. One switch for the whole
 * process turns off the waiting for the disk.
 */
#include "platform/device/Files.h"

#include "platform/log/Log.h"
#include "platform/tasks/Task.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>

namespace dishwave::inline platform {
namespace {

namespace fs = std::filesystem;

// ListFiles skips this extension, so what an interrupted write leaves behind is never taken for a
// real file.
constexpr auto temporaryExtension = ".unfinished";

bool areFlushesSkipped = false;

std::error_code LastError() {
    return {errno, std::generic_category()};
}

bool IsDenied(std::error_code error) {
    return error == std::errc::permission_denied || error == std::errc::operation_not_permitted;
}

// The default error is read from errno at the moment of the call. A caller that does anything else
// after the failed operation has to save the error first and pass it in.
[[noreturn]] void Fail(std::string_view verb, const fs::path& file, std::error_code error = LastError()) {
    const std::string sentence = fmt::format("Cannot {} {}: {}.", verb, file.string(), error.message());
    if (IsDenied(error)) {
        throw AccessDenied(sentence);
    }
    throw FileError(sentence);
}

bool IsMissing(std::error_code error) {
    return error == std::errc::no_such_file_or_directory;
}

// False, with errno set, when the bytes did not all reach the disk, or the kernel when there is no waiting for it.
bool WriteAll(int descriptor, std::string_view bytes, bool waitsForDisk) {
    while (!bytes.empty()) {
        // One write may take only part of the bytes: if 4 of 10 go through, the next round sends
        // the other 6. A call interrupted by a signal is simply repeated.
        const ssize_t count = write(descriptor, bytes.data(), bytes.size());
        if (count >= 0) {
            bytes.remove_prefix(static_cast<std::size_t>(count));
        } else if (errno != EINTR) {
            return false;
        }
    }
    return !waitsForDisk || fsync(descriptor) == 0;
}

// Makes a change of names outlive a power cut. The change has been made by then, so a failure is not reported.
void FlushFolder(const fs::path& folder) {
    if (areFlushesSkipped) {
        return;
    }
    // Flushing a file does not cover its name, which belongs to the folder, so the folder itself
    // is opened and flushed.
    if (const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); descriptor >= 0) {
        fsync(descriptor);
        close(descriptor);
    }
}

void MakeFolder(const fs::path& folder) {
    std::error_code error;
    if (fs::create_directories(folder, error)) {
        FlushFolder(folder.parent_path());
    }
    if (error) {
        Fail("make the folder", folder, error);
    }
}

} // namespace

void MakeOwnFolder(const fs::path& folder) {
    MakeFolder(folder);
    std::error_code error;
    // A link that leads to a folder can satisfy MakeFolder. symlink_status looks at the link
    // itself, so such a link is refused here.
    if (fs::symlink_status(folder, error).type() != fs::file_type::directory) {
        throw FileError(
            fmt::format("{} is not a folder of the game's own, and nothing is written there.", folder.string()));
    }
}

std::optional<std::string> ReadFile(const fs::path& file) {
    const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) {
        // A missing file gives nothing, while an empty one gives an empty text; callers can tell
        // the two apart.
        if (IsMissing(LastError())) {
            return std::nullopt;
        }
        Fail("read", file);
    }
    const Finally closing([descriptor] { close(descriptor); });

    std::string bytes;
    std::array<char, BUFSIZ> chunk;
    // Zero means the end of the file and ends the loop. An error is -1, which counts as true, so
    // it is dealt with inside.
    while (const ssize_t count = read(descriptor, chunk.data(), chunk.size())) {
        if (count > 0) {
            bytes.append(chunk.data(), static_cast<std::size_t>(count));
        } else if (errno != EINTR) {
            Fail("read", file);
        }
    }
    return bytes;
}

bool IsThere(const fs::path& file) {
    std::error_code error;
    // A link counts as there even when its target is gone.
    const bool isThere = fs::symlink_status(file, error).type() != fs::file_type::not_found;
    if (error && !IsMissing(error)) {
        Fail("read", file, error);
    }
    return isThere;
}

void WriteFileAtomically(const fs::path& file, std::string_view bytes, Flush flush) {
    // A bare file name has an empty parent path; made absolute first, it yields the current
    // folder.
    const fs::path folder = fs::absolute(file).parent_path();
    MakeFolder(folder);
    // A leftover, or a link planted in its place, is never written through: the temporary file is always new.
    const std::string temporary = file.string() + temporaryExtension;
    unlink(temporary.c_str());
    const int descriptor =
        open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (descriptor < 0) {
        Fail("write", file);
    }
    const Finally closing([descriptor] { close(descriptor); });

    const bool waitsForDisk = flush == Flush::Wait && !areFlushesSkipped;
    // The content is flushed before the rename. The other way round, a power cut could leave the
    // final name on incomplete content.
    if (!WriteAll(descriptor, bytes, waitsForDisk) || rename(temporary.c_str(), file.c_str()) != 0) {
        // The error is saved before unlink, which may overwrite errno.
        const std::error_code error = LastError();
        unlink(temporary.c_str());
        Fail("write", file, error);
    }
    if (waitsForDisk) {
        FlushFolder(folder);
    }
}

void RemoveFile(const fs::path& file) {
    // A file that is already gone counts as removed, so the call can be repeated.
    if (unlink(file.c_str()) != 0 && !IsMissing(LastError())) {
        Fail("remove", file);
    }
}

std::vector<fs::path> ListFiles(const fs::path& folder) {
    std::vector<fs::path> files;
    try {
        if (fs::exists(folder)) {
            for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
                // Subfolders are not entered, so files in "damaged" do not turn up again.
                if (entry.is_regular_file() && entry.path().extension() != temporaryExtension) {
                    files.push_back(entry.path());
                }
            }
        }
    } catch (const fs::filesystem_error& error) {
        Fail("list", folder, error.code());
    }
    // A directory iterator promises no order; sorting makes the result the same each time.
    std::ranges::sort(files);
    return files;
}

fs::path SetAside(const fs::path& file, std::string_view reason) {
    const fs::path folder = file.parent_path() / "damaged";
    MakeOwnFolder(folder);
    std::error_code error;
    fs::path place = folder / file.filename();
    // Earlier finds are kept, since a rename would replace them: a second damaged "key" becomes
    // "key.2", a third "key.3".
    for (int number = 2; fs::exists(place, error); ++number) {
        place = folder / fmt::format("{}.{}", file.filename().string(), number);
    }
    fs::rename(file, place, error);
    if (error) {
        Fail("set aside", file, error);
    }
    Log::Error("{} is damaged and was set aside as {}: {}", file.string(), place.string(), reason);
    return place;
}

std::optional<std::string> ReadOrSetAside(const fs::path& file, const std::function<bool(const std::string&)>& isSound,
                                          std::string_view complaint) {
    std::optional<std::string> text;
    try {
        text = ReadFile(file);
    } catch (const AccessDenied&) {
        // Denied access says nothing about the content, so the file stays where it is. Setting it
        // aside would let a caller such as DeviceId replace a sound id with a new one.
        throw;
    } catch (const FileError& error) {
        SetAside(file, error.what());
        return std::nullopt;
    }
    if (text && !isSound(*text)) {
        SetAside(file, complaint);
        text.reset();
    }
    return text;
}

// Later writes still go through the temporary file and the rename, but may not outlive a power
// cut. Nothing here turns the flushes on again.
void SkipDiskFlushes() {
    areFlushesSkipped = true;
}

bool AreDiskFlushesSkipped() {
    return areFlushesSkipped;
}

} // namespace dishwave::inline platform
