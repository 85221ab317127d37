/*
 * Turns each report into JSON where the client wants it and hands it on. The constructor opens the
 * session under one of two keys, chosen by the debug flag, and SwitchToDevEnvironment can later
 * move a running session to the development key. In between, the setters and senders only pass
 * their arguments through and keep nothing here.
 */
#include "player/analytics/Analytics.h"

#include "player/account/DebugMode.h"

#include <nlohmann/json.hpp>

namespace dishwave::player {

namespace {

using Json = nlohmann::ordered_json;

Json Encode(const AnalyticValue& value) {
    return std::visit(
        []<class T>(const T& held) {
            if constexpr (std::same_as<T, std::monostate>) {
                // A value that holds nothing becomes a JSON null, as monostate has no JSON form of
                // its own.
                return Json();
            } else {
                return Json(held);
            }
        },
        value);
}

Json Encode(const AnalyticParams& parameters) {
    // Starts as an object, so that empty parameters give {} and not null. A name that occurs twice
    // keeps its first place and takes its last value.
    Json object = Json::object();
    for (const auto& [name, value] : parameters) {
        object[name] = Encode(value);
    }
    return object;
}

} // namespace

Analytics::Analytics(DebugMode& debugMode, AnalyticsClient& client, const Settings& settings)
    : client(client), settings(settings) {
    if (debugMode.SometimeWasStartedFromDebugDeeplink()) {
        BeginTesterSession();
    } else {
        client.SetUserProperty(AnalyticUserProperties::IsTestUser, false);
        client.Init(settings.analyticsProductionKey);
    }
}

void Analytics::SetUserId(const std::string& userId) {
    client.SetUserId(userId);
}

void Analytics::SetUserProperty(const std::string& name, const AnalyticValue& property) {
    client.SetUserProperty(name, Encode(property));
}

void Analytics::AddUserProperty(const std::string& name, const AnalyticValue& property) {
    client.AddUserProperty(name, Encode(property));
}

void Analytics::SetOnce(const std::string& name, const std::string& property) {
    client.SetOnceUserProperty(name, property);
}

void Analytics::LogRevenue(const RevenueReport& revenue) {
    client.LogRevenue({.productId = revenue.productId,
                       .quantity = revenue.quantity,
                       .price = revenue.price,
                       .receipt = revenue.receipt,
                       .receiptSignature = revenue.receiptSignature,
                       .revenueType = revenue.revenueType},
                      Encode(revenue.data));
}

void Analytics::SendEvent(const std::string& eventName) {
    client.LogEvent(eventName, nullptr);
}

void Analytics::SendEvent(const std::string& eventName, const AnalyticParams& analyticParams) {
    client.LogEvent(eventName, Encode(analyticParams));
}

void Analytics::SwitchToDevEnvironment() {
    // The running session ends before Init runs again with the development key. Of the user's
    // properties, only IsTestUser is set anew here.
    client.EndSession();
    BeginTesterSession();
}

void Analytics::BeginTesterSession() {
    client.Init(settings.analyticsDevelopmentKey);
    client.SetUserProperty(AnalyticUserProperties::IsTestUser, true);
}

} // namespace dishwave::player
