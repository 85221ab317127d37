// Product analytics: events, user properties and revenue, kept in telemetry/analytics.jsonl and sent nowhere.
#pragma once

#include "platform/telemetry/TelemetryFile.h"

namespace dishwave::inline platform {

struct Revenue {
    std::string productId;
    int quantity = 1;
    double price = 0;
    std::string receipt;
    std::string receiptSignature;
    std::string revenueType;
};

class AnalyticsClient {
public:
    AnalyticsClient(const Folders& folders, const Clock& clock) : file(folders, clock, "analytics") {}

    // Begins a session with the project of that key. The file shows the key masked.
    void Init(const std::string& apiKey);
    void EndSession();
    void SetUserId(const std::string& userId);

    void SetUserProperty(const std::string& name, const nlohmann::ordered_json& value);
    void AddUserProperty(const std::string& name, const nlohmann::ordered_json& amount);
    void SetOnceUserProperty(const std::string& name, const nlohmann::ordered_json& value);

    // The properties are an object, or null for none.
    void LogEvent(const std::string& name, const nlohmann::ordered_json& properties);
    void LogRevenue(const Revenue& revenue, const nlohmann::ordered_json& properties);

private:
    TelemetryFile file;
};

} // namespace dishwave::inline platform
