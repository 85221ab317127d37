/*
 * Reads two versions and a link from the title data and compares the game's own version with each.
 * A game below the minimum gets the forced popup and a false result, and one below only the
 * recommended version gets a popup but may go on. The minimum is tested first, so at most one of
 * the two popups opens.
 */
#include "startup/loader/ClientVersionCheck.h"

#include "framework/interfaces/TaskHelpers.h"
#include "platform/log/Log.h"

#include <sstream>

namespace dishwave::startup {

using namespace navigation;

namespace {

constexpr auto minimumVersionKey = "minimumClientVersion";
constexpr auto recommendedVersionKey = "recommendedClientVersion";
constexpr auto upgradeUrlKey = "clientUpgradeUrl";

// Cuts the part before the first dot off the view and returns its number: "1.10" gives 1 and
// leaves "10", which next gives 10 and leaves nothing.
int TakeFirstPart(std::string_view& version) {
    const std::size_t dot = version.find('.');
    std::istringstream part{std::string(version.substr(0, dot))};
    version = dot == std::string_view::npos ? std::string_view() : version.substr(dot + 1);

    int number = 0;
    char leftOver = 0;
    // Something left after the number, as in "3b", makes the part 0, and so does a number too
    // large for an int.
    return part >> number && !(part >> leftOver) ? number : 0;
}

} // namespace

// The first part that differs decides, as a number and not as text, so 1.9 is older than 1.10. The
// shorter version is filled up with zeros, which makes 1.2 and 1.2.0 equal.
bool IsOlderVersion(std::string_view version, std::string_view other) {
    while (!version.empty() || !other.empty()) {
        const int ours = TakeFirstPart(version);
        const int theirs = TakeFirstPart(other);
        if (ours != theirs) {
            return ours < theirs;
        }
    }
    return false;
}

Task<bool> ClientVersionCheck::CheckClientVersion() const {
    auto data = co_await titleData.GetTitleData({minimumVersionKey, recommendedVersionKey, upgradeUrlKey});
    // A missing key reads as an empty version, which no game is older than.
    const std::string minimum = data[minimumVersionKey];
    const std::string recommended = data[recommendedVersionKey];
    const std::string link = data[upgradeUrlKey];
    Log::Info("App versions checking...\nApp version {}\nMinimum version {}\nRecommended version {}\nUpgrade url: {}",
              launch.version, minimum, recommended, link);

    NavigateRequest request{.parameters = {{NavigationParams::GoToUrlKey, link}}, .popupLayer = PopupLayer::Top};
    if (IsOlderVersion(launch.version, minimum)) {
        TaskHelpers::Run(navigation.Navigate(NavigationRoutes::ForceUpgradeAppPopup, request));
        co_return false;
    }
    if (IsOlderVersion(launch.version, recommended)) {
        // Loading goes on beneath this popup, so it must survive the change of scene. The forced
        // one needs no such thing, because the loader then opens no scene.
        request.dontDestroyOnSceneLoad = true;
        TaskHelpers::Run(navigation.Navigate(NavigationRoutes::UpgradeAppPopup, request));
    }
    co_return true;
}

} // namespace dishwave::startup
