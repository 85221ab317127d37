// The settings that the backend keeps for all players, such as the oldest version that may still play.
#pragma once

#include "platform/tasks/Task.h"

#include <map>
#include <string>

namespace dishwave::player {

class ITitleData {
public:
    virtual ~ITitleData() = default;

    // Waits for the login and asks until it is answered. A key without a value is absent from the answer.
    virtual Task<std::map<std::string, std::string>> GetTitleData(std::vector<std::string> keys) = 0;
};

} // namespace dishwave::player
