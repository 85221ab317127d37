// The game on a line that drops requests, and before a backend that talks nonsense.
#include "Endurance.h"
#include "driver/Campaign.h"
#include "navigation/interfaces/NavigationRoutes.h"
#include "platform/backend/Envelope.h"
#include "platform/backend/local/LocalBackend.h"
#include "services/common/NetworkLoadingIndicatorView.h"

namespace dishwave::test {
namespace {

using namespace navigation;

// Both seeded suites below stand on this: it tolerates the errors of a bad line, watches that the
// screen comes free again, and ends with a check on a sound line.
class BadLine : public SeededEndurance {
protected:
    // The line fails at random.
    BadLine() { TolerateErrors(driver::badLineErrors); }

    // Fails the test when the curtain or the spinner stays for longer than a run of time-outs explains.
    void WatchCovers() {
        static constexpr int framesBetweenLooks = 30;
        static constexpr Seconds patience = 90s;
        // Looks at every 30th step and adds 30 frame intervals for a covered look. At 60 frames a
        // second that is 0.5 s, so more than 180 covered looks in a row fail the test. One
        // uncovered look sets the sum back to 0, and a cover that comes and goes between two looks
        // is not seen.
        Listen(game->Stepped, [this, frames = 0, covered = Seconds()]() mutable {
            if (++frames % framesBetweenLooks != 0) {
                return;
            }
            const bool isCovered = game->IsOpen(NavigationRoutes::LevelLoadingPopup.path) ||
                                   game->GetStage().FindView<services::NetworkLoadingIndicatorView>();
            covered = isCovered ? covered + framesBetweenLooks * game->Host().GetFrameRate().Interval() : 0s;
            longestCover = std::max(longestCover, covered);
            if (covered > patience) {
                throw driver::DriverError("The screen stays covered. Open:" + game->DescribeOpenRoutes());
            }
        });
    }

    // On a sound line, the next start finishes every purchase, and the backend ends up with all there is.
    void ExpectNothingLost(int levels) {
        // Has to come before Restart(), or the next run would be prepared with the same faults and
        // could not show that everything arrives.
        options.prepare = {};
        Restart();
        ReturnToLobby();
        game->Finish(Inventory().SyncCachedInventory(""));
        EXPECT_EQ(LevelsCompleted(), levels);
        ExpectExactBalances();
    }

    Seconds longestCover{};
};

class FaultyCampaign : public BadLine {};

TEST_P(FaultyCampaign, EndsWithExactBalancesAndNothingCoveringTheScreen) {
    constexpr double spoiltShare = 0.2;
    const int levels = Sized(4, 75);
    int requests = 0;
    options.prepare = [&](Container& root) {
        auto& line = root.Resolve<LocalTransport>();
        line.InjectAtRandom(seed, spoiltShare);
        Listen(line.Sending, [&] { ++requests; });
    };
    LaunchAsNewPlayer();
    WatchCovers();
    game->Tap("acceptButton");
    // The books open with what the player owns at that moment. Counts read before the inventory is
    // there would make the later balances look wrong.
    game->WaitFor([&] { return Inventory().IsInitialized(); }, "the inventory");
    books.Open(Owned());

    for (int level = 1; level <= levels; ++level) {
        driver::PlayCampaign(*game, level);
        TryToBuyCoins();
    }
    ReturnToLobby();

    ExpectNothingLost(levels);
    EXPECT_GT(books.Purchases(), 0);
    fmt::print("{} levels, {} requests, {} transactions, {} purchases, covered for {:.1f} s at most\n", levels,
               requests, books.Transactions(), books.Purchases(), longestCover.count());
}

INSTANTIATE_TEST_SUITE_P(Seed, FaultyCampaign, Seeds(1, 4));

class MalformedAnswers : public BadLine {
protected:
    // A store item whose data is spoilt is shown without it.
    MalformedAnswers() { TolerateErrors({"In the custom data of a store item, "}); }

    // Returns a damaged copy of an answer. One in five is replaced by other text; the rest stay
    // valid JSON in which one value has been swapped.
    std::string Spoil(const std::string& body) {
        constexpr float notJsonShare = 0.2F;
        if (random.Value() < notJsonShare) {
            const std::string texts[] = {"", body.substr(0, body.size() / 2), "<html>Welcome!</html>", "\xff\xfe{"};
            return random.Pick(texts);
        }
        Json answer = Json::parse(body);
        // Four times in five the damage lies in or below "data", and otherwise anywhere, the
        // envelope included. An answer object without "data" is given one here, as null, which is
        // then replaced.
        Json& part = PickPart(random.Value() < notJsonShare ? answer : answer["data"]);
        const Json strangers[] = {"seven", -7, 1e300, true, Json::array({7}), Json::object({{"seven", {7}}})};
        const Json original = part;
        // True at first, so at least one draw is made. A 5 can turn into "seven" or 1e300 but not
        // into -7: that would be a well-formed answer with another amount, not a malformed one.
        while (part.type() == original.type() || (part.is_number_integer() && original.is_number())) {
            part = random.Pick(strangers);
        }
        return answer.dump();
    }

private:
    // Walks down at random and returns a reference into the tree, so that assigning to the result
    // changes the answer. Each level ends the walk with a chance of one in five, which leaves 64 %
    // for going two levels deep where the nesting allows it. Scalars and empty containers end it
    // too, having no child to pick.
    Json& PickPart(Json& whole) {
        constexpr float descentShare = 0.8F;
        if (!whole.is_structured() || whole.empty() || random.Value() > descentShare) {
            return whole;
        }
        return PickPart(*std::next(whole.begin(), random.Range(0, static_cast<int>(whole.size()))));
    }
};

TEST_P(MalformedAnswers, NeitherStopTheGameNorResetThePlayer) {
    constexpr float spoiltShare = 0.5F;
    constexpr int won = 2;
    // Level 3 comes next, so two levels count as won. The answers are spoilt from the restart on,
    // so the books open on true balances.
    StartAs({.levelOrder = won + 1, .items = {{catalogue::KnownItems::Coin, 900}, {"booster/inLevel/wild", 4}}});
    books.Open(Owned());
    int spoilt = 0;
    options.prepare = [&](Container& root) {
        Listen(root.Resolve<LocalTransport>().Answering, [&](const BackendRequest&, HttpResponse& response) {
            if (random.Value() < spoiltShare) {
                response.body = Spoil(response.body);
                ++spoilt;
            }
        });
    };
    game->Restart();
    WatchCovers();

    ReturnToLobby();
    ASSERT_EQ(LevelsCompleted(), won);
    ExpectExactBalances();
    TryToBuyCoins();
    driver::PlayCampaign(*game, won + 1);

    ExpectNothingLost(won + 1);
    fmt::print("{} answers spoilt\n", spoilt);
}

INSTANTIATE_TEST_SUITE_P(Seed, MalformedAnswers, Seeds(3, 100));

// The hosted title's function on a busy day, answering as the service does then. Each such answer leaves a batch in
// doubt, and none may cost the player a thing.
class BusyFunction : public Endurance {
protected:
    // None is the yardstick. TurnedAway refuses a batch without applying it, RunnerTimesOut leaves
    // open whether it was applied, and Down refuses every batch, though the first has been
    // applied.
    enum class Fault { None, TurnedAway, RunnerTimesOut, Down };

    // Fixed, because CostsThePlayerNothing compares whole runs with one another, and they have to
    // be played alike.
    BusyFunction() { options.seed = 33; }

    // Spoils the function's answers while `isBusy`, in every run from now on.
    void Rig(Fault fault) {
        // These errors repeat the codes and messages of the answers made further down, so the two
        // have to change together.
        if (fault == Fault::TurnedAway) {
            ExpectError("Error while working with inventory: ConcurrentEditError (1133): Too many edits.");
        } else if (fault == Fault::RunnerTimesOut) {
            ExpectError(
                "Error while purchasing items.\nError: CloudScriptAzureFunctionsExecutionTimeLimitExceeded: The "
                "function ran out of time.");
        } else if (fault == Fault::Down) {
            ExpectError("Error while working with inventory: ServiceUnavailable (1123): Down.");
        }
        isBusy = true;
        options.prepare = [this, fault](Container& root) {
            // The listener is made anew at every start, and its count of calls begins at 0 again.
            // When it leaves the answer empty, the request goes on to the backend.
            Listen(root.Resolve<LocalTransport>().Intercepting,
                   [this, fault, &backend = root.Resolve<LocalBackend>(),
                    calls = 0](const BackendRequest& request, std::optional<HttpResponse>& answer) mutable {
                       if (!isBusy || request.Operation() != "ExecuteFunction") {
                           return;
                       }
                       ++calls;
                       const auto spoiling = Finally([&] { spoilt += answer ? 1 : 0; });
                       // Calls 4, 8 and 12 are turned away. Time-outs strike at calls 3, 6, 9 and
                       // 12, and of these 6 and 12 are applied first.
                       if (fault == Fault::TurnedAway && calls % 4 == 0) {
                           answer = Envelope::Failure({BackendErrorCode::ConcurrentEditError, "Too many edits."});
                       } else if (fault == Fault::RunnerTimesOut && calls % 3 == 0) {
                           // On every other time-out, the function had run to its end.
                           if (calls % 6 == 0) {
                               // The true reply is dropped: the backend has the batch while the
                               // game hears of a time-out. If the game sends it again, it must not
                               // count twice.
                               backend.Answer(request);
                           }
                           answer = RunnerTimedOut();
                       } else if (fault == Fault::Down) {
                           // It went down after it had applied the first batch, before it could say so.
                           if (calls == 1) {
                               backend.Answer(request);
                           }
                           answer = Envelope::Failure({BackendErrorCode::ServiceUnavailable, "Down."});
                       }
                   });
        };
    }

    // What the player owns once the function answers again and the backend has had it all.
    std::pair<Balances, int> Settle() {
        // The listener reads this flag at each call, so the running game gets true answers from
        // here on. The sync has to finish before the forced load, which would otherwise fetch a
        // state that lacks the last batches.
        isBusy = false;
        game->Finish(Inventory().SyncCachedInventory(""));
        game->Finish(game->Get<player::IInventoryDebug>().ForceLoadInventory());
        Balances owned = Owned();
        owned[catalogue::KnownItems::Life] = Count(catalogue::KnownItems::Life);
        return {owned, LevelsCompleted()};
    }

    // From the first launch.
    std::pair<Balances, int> PlayLevels(Fault fault, int levels) {
        Rig(fault);
        LaunchAsNewPlayer();
        game->Tap("acceptButton");
        for (int level = 1; level <= levels; ++level) {
            driver::PlayCampaign(*game, level);
        }
        ReturnToLobby();
        return Settle();
    }

    // The failure travels inside a successful envelope: the request itself went well, and the
    // error stands beside a FunctionResult that is null.
    static HttpResponse RunnerTimedOut() {
        const nlohmann::ordered_json data{{"FunctionResult", nullptr},
                                          {"Error",
                                           {{"Error", "CloudScriptAzureFunctionsExecutionTimeLimitExceeded"},
                                            {"Message", "The function ran out of time."}}}};
        return Envelope::Success(data);
    }

    bool isBusy = true;
    int spoilt = 0;
};

TEST_F(BusyFunction, CostsThePlayerNothing) {
    constexpr int levels = 6;
    const auto sound = PlayLevels(Fault::None, levels);
    EXPECT_EQ(sound.second, levels);
    for (const Fault fault : {Fault::TurnedAway, Fault::RunnerTimesOut}) {
        spoilt = 0;
        EXPECT_EQ(PlayLevels(fault, levels), sound) << static_cast<int>(fault);
        // With time-outs, the first two spoilt answers are call 3, which was not applied, and call
        // 6, which was. Asking for more than one makes sure that both cases came up.
        EXPECT_GT(spoilt, 1);
    }
}

TEST_F(BusyFunction, LeavesABatchInDoubtThatDoesNotKeepTheNextStartFromPlaying) {
    Rig(Fault::Down);
    StartAs({.levelOrder = 2});
    books.Open(Owned());
    driver::PlayCampaign(*game, 2);
    // Counted from 0 again, so that the check below proves that the new start met the fault too,
    // and not just the run before it.
    spoilt = 0;
    Restart();
    EXPECT_GT(spoilt, 0);
    driver::PlayCampaign(*game, 3);
    ReturnToLobby();
    // Checked here while the function is still down, and once more after Settle() has sent
    // everything off and loaded the inventory from the backend.
    ExpectExactBalances();
    EXPECT_EQ(Settle().second, 3);
    ExpectExactBalances();
}

class UnreadableRecord : public Endurance {};

TEST_F(UnreadableRecord, IsNotStartedAfreshInSilence) {
    ExpectError("The stored WorldProgression cannot be read");
    options.prepare = [this](Container& root) {
        Listen(root.Resolve<LocalTransport>().Answering, [](const BackendRequest& request, HttpResponse& response) {
            if (request.Operation() == "GetUserData") {
                // The answer as a whole is valid JSON, and only the text inside Value breaks off.
                // The fault therefore shows when the record itself is read.
                response.body = R"({"code": 200, "data": {"Data": {"WorldProgression": {"Value": "{broken"}}}})";
            }
        });
    };
    LaunchAs({});
    game->Until(NavigationRoutes::ErrorPopup.path);
    EXPECT_THAT(TextOf("message"), testing::HasSubstr("saved game was damaged"));
    game->Tap("okButton");
    game->Until(NavigationRoutes::LobbyScene.path);
}

} // namespace
} // namespace dishwave::test
