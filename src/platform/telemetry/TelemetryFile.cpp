/*
 * Appends JSON lines to a file that is opened on the first write and then kept open. Write builds
 * the line and catches disk errors; Append opens, rotates and flushes; Open also mends a torn end.
 * The size is counted in memory, so it holds only while nothing else writes to the file.
 */
#include "platform/telemetry/TelemetryFile.h"

#include "platform/device/Folders.h"
#include "platform/device/IsoTime.h"
#include "platform/device/JsonReader.h"
#include "platform/log/Log.h"

#include <fcntl.h>
#include <nlohmann/json.hpp>
#include <sys/stat.h>
#include <unistd.h>

namespace dishwave::inline platform {
namespace {

[[noreturn]] void ThrowLastError() {
    throw std::system_error(errno, std::generic_category());
}

} // namespace

TelemetryFile::TelemetryFile(const Folders& folders, const Clock& clock, const std::string& name)
    : clock(clock), path(folders.data / "telemetry" / (name + ".jsonl")) {}

bool TelemetryFile::Write(const std::string& call, const nlohmann::ordered_json& details) {
    nlohmann::ordered_json line{{"time", ToIsoTime(clock.UtcNow())}, {"call", call}};
    // Members of the details named "time" or "call" would replace those set above.
    line.update(details);
    try {
        // Errors from std::filesystem are caught below too, as they derive from std::system_error.
        Append(ToJsonText(line) + '\n');
        return true;
    } catch (const std::system_error& error) {
        // Closing makes the next Write open the file afresh, so recording resumes once the disk
        // recovers.
        file.reset();
        if (!std::exchange(hasComplained, true)) {
            Log::Warning("Cannot write {}: {}.", path, error.code().message());
        }
        return false;
    }
}

void TelemetryFile::Append(const std::string& line) {
    if (!file) {
        Open();
    }
    // With 1048500 bytes in the file, a line of 100 would pass the limit of 1048576, so it goes to
    // a new file.
    if (size + line.size() > largestSize) {
        std::filesystem::rename(path, std::filesystem::path(path).replace_extension(".old.jsonl"));
        // The open stream still leads to the renamed file until this replaces it.
        Open();
    }
    // The flush hands the line to the system before Write returns, so it survives a crash of the
    // game.
    if (std::fputs(line.c_str(), file.get()) == EOF || std::fflush(file.get()) == EOF) {
        ThrowLastError();
    }
    size += line.size();
}

void TelemetryFile::Open() {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    // A link in the file's place is refused: the lines must not be written elsewhere.
    constexpr mode_t asFopenMakesIt = S_IRUSR | S_IWUSR | S_IRGRP | S_IWGRP | S_IROTH | S_IWOTH;
    const int descriptor = open(path.c_str(), O_RDWR | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, asFopenMakesIt);
    if (descriptor < 0) {
        ThrowLastError();
    }
    file.reset(fdopen(descriptor, "a+"));
    if (!file) {
        // A failed fdopen does not take the descriptor over.
        close(descriptor);
        ThrowLastError();
    }
    size = std::filesystem::file_size(path);

    // A line that a power cut left unfinished must not spoil the next one.
    const bool isTorn = std::fseek(file.get(), -1, SEEK_END) == 0 && std::fgetc(file.get()) != '\n';
    // Needed even when nothing is torn: a stream must be repositioned between a read and a write.
    // In an empty file the step back fails, which counts as not torn.
    if (std::fseek(file.get(), 0, SEEK_END) == 0 && isTorn) {
        std::fputc('\n', file.get());
        ++size;
    }
}

} // namespace dishwave::inline platform
