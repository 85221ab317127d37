// The fixture of tests that play the whole game through real pointer events. A journey starts near what it tests:
//
//     StartAs({.levelOrder = 12, .items = {{KnownItems::Coin, 900}}});
//     game->Tap("playButton");
//     game->Until("LevelStartPopup");
#pragma once

#include "catalogue/interfaces/KnownItems.h"
#include "driver/Driver.h"
#include "navigation/interfaces/INavigation.h"
#include "platform/backend/local/LocalTransport.h"
#include "platform/scene/Widgets.h"
#include "player/interfaces/IInventory.h"
#include "player/interfaces/IUserProfile.h"
#include "support/LogWatch.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace dishwave::inline platform {
class LocalBackend;
} // namespace dishwave::inline platform

namespace dishwave::test {

// Somebody who has accepted the terms and has had their first launch, so that the game opens in the lobby.
struct ReturningPlayer {
    // The level that they play next, counted over all worlds from 1. They have won those before it and completed the
    // worlds before its own; its visitors have already walked in, and nothing there is upgraded yet.
    int levelOrder = 2;
    // What they own, instead of a new player's amount. A timed item's amount is the time left.
    std::map<std::string, int> items;
    std::vector<catalogue::SeveralItem> cachedRewards;
    player::SettingsData settings;
    // The last word on the record that `levelOrder` gave.
    std::function<void(player::WorldProgression&)> adjustProgression;
};

class Journey : public testing::Test {
protected:
    using Json = nlohmann::json;

    Journey();

    // These two return before the first frame.
    void LaunchAsNewPlayer();
    void LaunchAs(const ReturningPlayer& player);
    // Launches, and returns when the loader has gone.
    void StartAs(const ReturningPlayer& player);
    // Kills the game where it stands, starts it again, and returns when the loader has gone.
    void Restart(Seconds closedFor = 1s);
    void WaitForLoader();

    // Opens a window without going the player's way to it, and returns when it is open.
    void Open(navigation::Route route, navigation::NavigateRequest request = {});
    void UntilClosed(std::string_view path);
    [[nodiscard]] bool IsShown(const std::string& name) { return !game->GetStage().FindObjects(name).empty(); }
    // Of the topmost shown label of that name.
    [[nodiscard]] std::string TextOf(const std::string& name);
    // Of every shown label of that name, topmost first.
    [[nodiscard]] std::vector<std::string> TextsOf(const std::string& name);

    [[nodiscard]] player::IUserProfile& Profile() { return game->Get<player::IUserProfile>(); }
    [[nodiscard]] player::IInventory& Inventory() { return game->Get<player::IInventory>(); }
    [[nodiscard]] int Count(const std::string& itemId) { return game->Finish(Inventory().GetCount(itemId)); }

    // The properties of each analytics event of that name so far, earlier runs included.
    [[nodiscard]] std::vector<Json> Events(const std::string& name) const;
    // The calls of a kind ("SendTag") to a service: "analytics", "attribution", "push" or "crash".
    [[nodiscard]] std::vector<Json> Telemetry(const std::string& service, const std::string& call) const;

    // The line to the local backend, to spoil or to listen to. Every run has a new one.
    [[nodiscard]] LocalTransport& Line() { return game->Get<LocalTransport>(); }
    // Cut, the line must make the game log these errors before it is back; see `driver::Driver::SetNetwork`.
    void SetNetwork(bool isOn, const std::vector<std::string>& provoked = {}) { game->SetNetwork(isOn, provoked); }
    // From now on, in this run and the later ones, an error that this pattern matches is part of the test, and one
    // must come before its end (see `LogWatch`).
    void ExpectError(const std::string& pattern) { log.Expect(pattern); }
    void ExpectErrors(const std::vector<std::string>& patterns);
    // Errors that may come or not: only for a test that provokes them at random.
    void TolerateErrors(const std::vector<std::string>& patterns) { log.Tolerate(patterns); }

    LogWatch log;
    // To be changed before the launch. Its `prepare` rigs every run.
    driver::DriverOptions options;
    // Takes the place of the shipped title data.
    std::optional<TextMap> titleData;
    // Where the player is prepared when the game plays against a hosted title, at `options.launch.backendUrl`. The
    // game then has no local backend, nor a line to it.
    LocalBackend* hostedTitle = nullptr;
    std::optional<driver::Driver> game;

private:
    void Launch(std::optional<ReturningPlayer> player);
};

} // namespace dishwave::test
