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

constexpr auto temporaryExtension = ".unfinished";

bool areFlushesSkipped = false;

std::error_code LastError() {
    return {errno, std::generic_category()};
}

[[noreturn]] void Fail(std::string_view verb, const fs::path& file, std::error_code error = LastError()) {
    throw FileError(fmt::format("Cannot {} {}: {}.", verb, file.string(), error.message()));
}

bool IsMissing(std::error_code error) {
    return error == std::errc::no_such_file_or_directory;
}

// False, with errno set, when the bytes did not all reach the disk.
bool WriteAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t count = write(descriptor, bytes.data(), bytes.size());
        if (count >= 0) {
            bytes.remove_prefix(static_cast<std::size_t>(count));
        } else if (errno != EINTR) {
            return false;
        }
    }
    return areFlushesSkipped || fsync(descriptor) == 0;
}

// Makes a change of names outlive a power cut. The change has been made by then, so a failure is not reported.
void FlushFolder(const fs::path& folder) {
    if (areFlushesSkipped) {
        return;
    }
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

std::optional<std::string> ReadFile(const fs::path& file) {
    const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) {
        if (IsMissing(LastError())) {
            return std::nullopt;
        }
        Fail("read", file);
    }
    const Finally closing([descriptor] { close(descriptor); });

    std::string bytes;
    std::array<char, BUFSIZ> chunk;
    while (const ssize_t count = read(descriptor, chunk.data(), chunk.size())) {
        if (count > 0) {
            bytes.append(chunk.data(), static_cast<std::size_t>(count));
        } else if (errno != EINTR) {
            Fail("read", file);
        }
    }
    return bytes;
}

void WriteFileAtomically(const fs::path& file, std::string_view bytes) {
    const fs::path folder = fs::absolute(file).parent_path();
    MakeFolder(folder);
    const std::string temporary = file.string() + temporaryExtension;
    const int descriptor = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (descriptor < 0) {
        Fail("write", file);
    }
    const Finally closing([descriptor] { close(descriptor); });

    if (!WriteAll(descriptor, bytes) || rename(temporary.c_str(), file.c_str()) != 0) {
        const std::error_code error = LastError();
        unlink(temporary.c_str());
        Fail("write", file, error);
    }
    FlushFolder(folder);
}

void RemoveFile(const fs::path& file) {
    if (unlink(file.c_str()) != 0 && !IsMissing(LastError())) {
        Fail("remove", file);
    }
}

std::vector<fs::path> ListFiles(const fs::path& folder) {
    std::vector<fs::path> files;
    try {
        if (fs::exists(folder)) {
            for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
                if (entry.is_regular_file() && entry.path().extension() != temporaryExtension) {
                    files.push_back(entry.path());
                }
            }
        }
    } catch (const fs::filesystem_error& error) {
        Fail("list", folder, error.code());
    }
    std::ranges::sort(files);
    return files;
}

fs::path SetAside(const fs::path& file, std::string_view reason) {
    const fs::path folder = file.parent_path() / "damaged";
    MakeFolder(folder);
    std::error_code error;
    fs::path place = folder / file.filename();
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

void SkipDiskFlushes() {
    areFlushesSkipped = true;
}

bool AreDiskFlushesSkipped() {
    return areFlushesSkipped;
}

} // namespace dishwave::inline platform
