/*
 * Records the user id and named events as telemetry lines, one for each call, with an event's
 * parameters gathered into a nested object.
 */
#include "platform/telemetry/AttributionClient.h"

#include <nlohmann/json.hpp>

namespace dishwave::inline platform {

using Json = nlohmann::ordered_json;

void AttributionClient::SetCustomerUserId(const std::string& userId) {
    file.Write("SetCustomerUserId", {{"userId", userId}});
}

void AttributionClient::SendEvent(const std::string& name, const Parameters& parameters) {
    // Starts as an object so that an empty list gives {} and not null. When a key comes twice, the
    // later value wins.
    Json values = Json::object();
    for (const auto& [key, value] : parameters) {
        values[key] = value;
    }
    file.Write("SendEvent", {{"name", name}, {"parameters", values}});
}

} // namespace dishwave::inline platform
