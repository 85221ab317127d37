/*
 * Turns each analytics call into one JSON object and hands it to the telemetry file under the
 * method's own name. The result of Write is dropped, so a caller does not learn that a line was
 * lost.
 */
#include "platform/telemetry/AnalyticsClient.h"

#include "platform/device/Secrets.h"

#include <nlohmann/json.hpp>

namespace dishwave::inline platform {

using Json = nlohmann::ordered_json;

void AnalyticsClient::Init(const std::string& apiKey) {
    file.Write("Init", {{"apiKey", Masked(apiKey)}});
}

void AnalyticsClient::EndSession() {
    // An empty object, not {}, which would make a null: Write merges the details into its line,
    // and merging a null throws.
    file.Write("EndSession", Json::object());
}

void AnalyticsClient::SetUserId(const std::string& userId) {
    file.Write("SetUserId", {{"userId", userId}});
}

void AnalyticsClient::SetUserProperty(const std::string& name, const Json& value) {
    file.Write("SetUserProperty", {{"name", name}, {"value", value}});
}

void AnalyticsClient::AddUserProperty(const std::string& name, const Json& amount) {
    // The amount is recorded as given, under "value"; no sum is kept here. Only the call's name
    // tells an addition from a set.
    file.Write("AddUserProperty", {{"name", name}, {"value", amount}});
}

void AnalyticsClient::SetOnceUserProperty(const std::string& name, const Json& value) {
    file.Write("SetOnceUserProperty", {{"name", name}, {"value", value}});
}

void AnalyticsClient::LogEvent(const std::string& name, const Json& properties) {
    Json details{{"name", name}};
    // Null leaves the member out altogether, while an empty object is still written as {}.
    if (!properties.is_null()) {
        details["properties"] = properties;
    }
    file.Write("LogEvent", details);
}

void AnalyticsClient::LogRevenue(const Revenue& revenue, const Json& properties) {
    // Unlike in LogEvent, "properties" is always there, as null when there are none.
    file.Write("LogRevenue", {{"productId", revenue.productId},
                              {"quantity", revenue.quantity},
                              {"price", revenue.price},
                              {"receipt", revenue.receipt},
                              {"receiptSignature", revenue.receiptSignature},
                              {"revenueType", revenue.revenueType},
                              {"properties", properties}});
}

} // namespace dishwave::inline platform
