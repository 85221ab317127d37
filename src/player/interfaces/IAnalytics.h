// Reports how the game is played. The names are in AnalyticNames.h, and AnalyticsSender builds the larger events.
#pragma once

#include "player/interfaces/AnalyticNames.h"

#include <string>
#include <variant>
#include <vector>

namespace dishwave::player {

// An enumeration is reported by its name; std::monostate is "none".
using AnalyticValue = std::variant<std::monostate, bool, int, double, std::string>;
// In the order in which they are reported.
using AnalyticParams = std::vector<std::pair<std::string, AnalyticValue>>;

struct RevenueReport {
    std::string productId;
    int quantity = 1;
    double price = 0;
    std::string receipt;
    std::string receiptSignature;
    std::string revenueType;
    AnalyticParams data;
};

class IAnalytics {
public:
    virtual ~IAnalytics() = default;

    virtual void SetUserId(const std::string& userId) = 0;
    virtual void SetUserProperty(const std::string& name, const AnalyticValue& property) = 0;
    // Adds a number to the property.
    virtual void AddUserProperty(const std::string& name, const AnalyticValue& property) = 0;
    // Only if the property has no value yet.
    virtual void SetOnce(const std::string& name, const std::string& property) = 0;
    virtual void LogRevenue(const RevenueReport& revenue) = 0;

    virtual void SendEvent(const std::string& eventName) = 0;
    virtual void SendEvent(const std::string& eventName, const AnalyticParams& analyticParams) = 0;
    void SendEvent(const std::string& eventName, const std::string& parameterName, const AnalyticValue& parameter) {
        SendEvent(eventName, {{parameterName, parameter}});
    }

    // Takes the retired events of AnalyticNamesOld.h, and drops them.
    void SendEventOld(const std::string& /*eventName*/, const AnalyticParams& /*analyticParams*/ = {}) {}

    // From now on, reports go to the testers' project.
    virtual void SwitchToDevEnvironment() = 0;
};

} // namespace dishwave::player
