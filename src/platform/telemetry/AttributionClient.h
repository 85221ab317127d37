// Install and purchase attribution, kept in telemetry/attribution.jsonl and sent nowhere.
#pragma once

#include "platform/telemetry/TelemetryFile.h"

#include <vector>

namespace dishwave::inline platform {

class AttributionClient {
public:
    using Parameters = std::vector<std::pair<std::string, std::string>>;

    AttributionClient(const Folders& folders, const Clock& clock) : file(folders, clock, "attribution") {}

    void SetCustomerUserId(const std::string& userId);
    void SendEvent(const std::string& name, const Parameters& parameters);

private:
    TelemetryFile file;
};

} // namespace dishwave::inline platform
