// A record of the calls to one outside service, a JSON line each, in telemetry/NAME.jsonl in the data folder.
// A full file becomes NAME.old.jsonl and replaces the one before. Trouble with the disk is logged once and no more.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdio>
#include <memory>
#include <string>

namespace dishwave::inline platform {

class Clock;
struct Folders;

class TelemetryFile {
public:
    static constexpr std::size_t largestSize = 1 << 20;

    TelemetryFile(const Folders& folders, const Clock& clock, const std::string& name);

    // {"time":"...","call":"...", and the members of `details`}. False when the line could not be written.
    bool Write(const std::string& call, const nlohmann::ordered_json& details);

private:
    void Append(const std::string& line);
    void Open();

    const Clock& clock;
    std::string path;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file{nullptr, &std::fclose};
    std::size_t size = 0;
    bool hasComplained = false;
};

} // namespace dishwave::inline platform
