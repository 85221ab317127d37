// The trail that explains a crash: who was playing, and where. Every line is in telemetry/crash.jsonl before the
// call returns, so the trail outlives the game.
#pragma once

#include "platform/tasks/Task.h"
#include "platform/telemetry/TelemetryFile.h"

namespace dishwave::inline platform {

class CrashClient {
public:
    static constexpr auto available = "Available";

    CrashClient(const Folders& folders, const Clock& clock) : file(folders, clock, "crash") {}

    // The name of the status: `available`, or "UnavailableOther" when the trail cannot be written.
    Task<std::string> CheckAndFixDependencies();
    void SetUserId(const std::string& userId);
    void SetCustomKey(const std::string& key, const std::string& value);

private:
    TelemetryFile file;
};

} // namespace dishwave::inline platform
