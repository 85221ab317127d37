/*
 * Fetches title data for a list of keys once the login is done, and repeats the request until it
 * succeeds, so callers see a delay and never a backend error.
 */
#include "player/account/TitleData.h"

#include "platform/log/Log.h"
#include "platform/tasks/Waits.h"
#include "player/account/PlayFabAuthModule.h"

#include <fmt/format.h>

namespace dishwave::player {

Task<TextMap> TitleData::GetTitleData(std::vector<std::string> keys) {
    co_await auth.WaitForLogin();
    while (true) {
        // The keys are the coroutine's own copy, still there for each retry.
        const auto data = co_await backend.GetTitleData(keys);
        if (data) {
            co_return *data;
        }
        Log::Error("Error when trying to get title data for keys {}. Retrying...\nError message:\n{}",
                   fmt::join(keys, ","), data.Error().message);
        // At once, unless the backend has asked for a pause.
        co_await DelayRealtime(data.Error().retryAfter);
    }
}

} // namespace dishwave::player
