/*
 * Buys bundles through the store popup and checks that what was paid for is granted once, whatever
 * happens in between. A purchase is paid for in billing, stays unfinished on the device until the
 * backend has validated it, and is replayed at the next start. The tests break that path at
 * different points, with injected faults, edited files or a changed title, then restart and
 * compare coins, unfinished purchases and reported events. The last fixture runs the same path
 * against a title served over HTTP.
 */
#include "driver/Script.h"
#include "gameplay/board/boosters/BottomPanelView.h"
#include "navigation/interfaces/NavigationRoutes.h"
#include "platform/backend/Envelope.h"
#include "platform/backend/local/LocalBackend.h"
#include "platform/billing/IBilling.h"
#include "platform/device/Files.h"
#include "player/interfaces/ILocalData.h"
#include "support/BoardJourney.h"
#include "support/TemporaryFolder.h"

#include <httplib.h>

#include <atomic>
#include <mutex>
#include <thread>

namespace dishwave::test {
namespace {

using namespace catalogue::KnownItems;
using testing::IsEmpty;
using testing::SizeIs;

// Names the backend call that turns a receipt into goods, both to inject faults into it and to
// recognise its requests.
constexpr auto validation = "ValidateGooglePlayPurchase";

class Store : public Journey {
protected:
    // Starts a new profile with 10 coins, the base for the sums in the tests: one coins_1 bundle
    // makes 10 + 700 = 710.
    void EnterStore() {
        StartAs({.levelOrder = 5, .items = {{Coin, 10}}});
        game->Tap("storeButton");
        game->Until("StorePopup");
    }

    // Takes the id without its prefix: coins_1 taps "buy bundle.coins_1" and then confirms the
    // payment. It does not wait for the outcome, which differs between tests.
    void Pay(const std::string& bundle) {
        game->Tap("buy bundle." + bundle);
        game->Tap("confirmButton");
    }

    // Leaves a purchase that is paid but not finished, with the error popup still open, so a
    // caller that goes on playing must tap it away. The fault is injected once and does not affect
    // the replay after a restart.
    void PayInVain(BackendFault fault) {
        EnterStore();
        Line().Inject(validation, fault);
        Pay("coins_1");
        game->Until("ErrorPopup");
        ASSERT_THAT(Unfinished(), SizeIs(1));
    }

    std::vector<Purchase> Unfinished() { return game->Get<IBilling>().UnfinishedPurchases(); }

    // Takes the bundle off sale, and out of the catalogue as well if asked to. In the first case
    // its contents can still be looked up.
    static void Delist(Title& title, bool isInCatalogue) {
        std::erase_if(title.store, [](const StoreItem& item) { return item.itemId == "bundle.coins_1"; });
        if (!isInCatalogue) {
            std::erase_if(title.catalog, [](const CatalogItem& item) { return item.itemId == "bundle.coins_1"; });
        }
    }

    // Read by a prepare step at every start, so setting it between two starts affects the later
    // one alone.
    bool isValidationStalled = false;
};

TEST_F(Store, ABundleBoughtFromTheLobbyArrivesWhole) {
    EnterStore();
    std::uint32_t pricePaid = 0;
    const Subscription watching = Line().Sending.Subscribe([&](const BackendRequest& request) {
        // Requests without a price leave the value as it is, so the last price sent remains,
        // whatever calls come after it.
        pricePaid = Json::parse(request.body).value("PurchasePrice", pricePaid);
    });
    game->Tap("moreOffersButton");
    game->Wait(1s);
    // Scrolls the longer list until the bundle's button can be tapped.
    game->Drag({540, 400}, {540, 1400}, 1s);
    Pay("feast");
    game->Until("PurchaseSuccessfulPopup");
    game->Tap("continueButton");
    UntilClosed("PurchaseSuccessfulPopup");

    // The price is sent in cents, so 1999 stands for 19.99.
    EXPECT_EQ(pricePaid, 1999U);
    // The 10 coins of the start plus 20,000 from the bundle.
    EXPECT_EQ(TextOf("coinsCount"), "20,010");
    EXPECT_EQ(Count(BoosterWild), 10);
    EXPECT_TRUE(game->Finish(Inventory().IsUnlimitedItemActive(LifeUnlimited1H)));
    EXPECT_THAT(Events("purchase initiated"), SizeIs(1));
    EXPECT_THAT(Telemetry("analytics", "LogRevenue"), SizeIs(1));
    EXPECT_THAT(Unfinished(), IsEmpty());
    game->Tap("closeButton");
    UntilClosed("StorePopup");
}

TEST_F(Store, AButtonToAWindowThatNobodyBoundFailsTheScriptThatTapsIt) {
    options.prepare = [](Container& root) {
        // Removes the presenter of this one route, so the button is there and can be tapped but
        // leads nowhere.
        root.Unbind<navigation::INavigationRoutePresenter>(navigation::NavigationRoutes::StorePopup.ToString());
    };
    StartAs({.levelOrder = 5});
    EXPECT_THAT([&] { driver::RunScript(*game, "tap storeButton\nwait 1"); },
                testing::ThrowsMessage<driver::DriverError>(
                    testing::HasSubstr("Route worker not found for route [Popup] StorePopup")));
    // The failure is logged as an error as well as thrown to the script, and it appears there
    // once.
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("Route worker not found")));
}

TEST_F(Store, ALostLevelLeadsThereAndTheCoinsPayTheContinue) {
    StartAs({.levelOrder = 16, .items = {{Coin, 0}}});
    driver::RunScript(*game, R"(wait 1
                                tap playButton
                                until LevelStartPopup
                                tap playButton
                                play 0.2 1
                                until LevelLosePopup
                                tap submitButton
                                until StorePopup)");
    // Counted after the level has been lost and before the purchase, so whatever the level itself
    // did to the coins is left out of the sum below.
    const int coins = Count(Coin);
    Pay("coins_1");
    driver::RunScript(*game, R"(until PurchaseSuccessfulPopup
                                tap continueButton
                                tap closeButton
                                tap submitButton)");
    // With the store closed, the lose popup is in front again, and its button now finds enough
    // coins to continue.
    UntilClosed("LevelLosePopup");
    EXPECT_THAT(Events("level continued"), SizeIs(1));
    // The bundle adds 700 coins and the continue costs 200.
    EXPECT_EQ(Count(Coin), coins + 700 - 200);
}

TEST_F(Store, ACancelledPurchaseGrantsNothingAndLeavesTheStoreUsable) {
    EnterStore();
    // Pay would confirm, so the two steps are written out here in order to cancel at the second.
    game->Tap("buy bundle.starter");
    game->Tap("cancelButton");
    game->Until("ErrorPopup");
    game->Tap("okButton");
    EXPECT_EQ(Events("purchase failed").at(0)["reason"], "UserCancelled");
    EXPECT_EQ(Count(Coin), 10);
    // The same bundle is bought again at once, which shows that the cancelled attempt does not
    // block it.
    Pay("starter");
    game->Until("PurchaseSuccessfulPopup");
}

TEST_F(Store, AGameThatEndsBeforeOrAfterValidationGrantsOnce) {
    // With Fail the backend never carries out the validation; with LoseAnswer it does, and the
    // game does not hear of it. In the second case the replay must not grant again, so both end at
    // 710 coins.
    for (const BackendFault fault : {BackendFault::Fail, BackendFault::LoseAnswer}) {
        PayInVain(fault);
        // The first start settles the purchase. The second shows that nothing is left to be
        // replayed.
        for (int start = 0; start < 2; ++start) {
            Restart();
            EXPECT_EQ(Count(Coin), 710);
            EXPECT_THAT(Unfinished(), IsEmpty());
            EXPECT_FALSE(game->IsOpen("ErrorPopup"));
        }
        // Ends this game before the next round starts one with a new profile.
        game.reset();
    }
}

TEST_F(Store, ARefusedOrUnreadableReceiptIsGivenUpOnceAndTheBundleSellsAgain) {
    // Pairs a change to the saved purchase with the message that the log must then contain.
    const std::vector<std::pair<std::function<void(Json&)>, std::string>> spoilt{
        {[](Json& saved) {
             // The receipt is JSON kept as text, and so is the payload inside it. Each layer is
             // parsed on the way in and written back from the inside out, or the change would be
             // lost.
             Json receipt = Json::parse(saved["receipt"].get<std::string>());
             Json payload = Json::parse(receipt["Payload"].get<std::string>());
             std::string data = payload["json"];
             // Changes the product to another of the same length, so the text stays well formed
             // but no longer matches its signature.
             payload["json"] = data.replace(data.find("coins_1"), 7, "coins_6");
             receipt["Payload"] = payload.dump();
             saved["receipt"] = receipt.dump();
         },
         "Validation failed: InvalidReceipt (1021)"},
        {[](Json& saved) { saved["receipt"] = R"({"Payload": 7})"; }, "Validation failed: in the receipt"},
    };
    for (const auto& [spoil, failure] : spoilt) {
        PayInVain(BackendFault::Fail);
        game->Tap("okButton");
        // There is exactly one unfinished purchase at this point, so the first file is the right
        // one. It is changed while the game runs and read again at the next start.
        const auto file = ListFiles(game->DataFolder() / "till/unfinished").at(0);
        Json saved = Json::parse(*ReadFile(file));
        spoil(saved);
        WriteFileAtomically(file, saved.dump());

        Restart();
        game->Until("ErrorPopup");
        EXPECT_TRUE(log.Has(failure));
        EXPECT_THAT(Unfinished(), IsEmpty());
        game->Tap("okButton");
        // A refused receipt is dropped after one report. If it were kept, this start would show
        // the error again.
        Restart();
        game->Wait(2s);
        EXPECT_FALSE(game->IsOpen("ErrorPopup"));
        EXPECT_EQ(Count(Coin), 10);

        game->Tap("storeButton");
        game->Until("StorePopup");
        Pay("coins_1");
        game->Until("PurchaseSuccessfulPopup");
        EXPECT_EQ(Count(Coin), 710);
        // The spoilt purchase and the new one. The new one has to be a real sale, because the old
        // one no longer exists.
        EXPECT_THAT(Events("purchase initiated"), SizeIs(2));
        game.reset();
    }
}

TEST_F(Store, APaidPurchaseOutlivesADamagedTillKey) {
    ExpectError("*/till/key is damaged and was set aside as */till/damaged/key*: *");
    ExpectError("*/till/key.spare is damaged and was set aside as */till/damaged/key.spare: it is no key");
    ExpectError("A receipt cannot be checked without the till's key */till/key.");
    PayInVain(BackendFault::Fail);
    game->Tap("okButton");
    const std::filesystem::path till = game->DataFolder() / "till";
    // Read before the damage is done, so that it can serve as the sound copy later.
    const std::string key = ReadFile(till / "key").value();

    // With no sound copy of the key, the receipt cannot be checked, which does not make it false.
    std::filesystem::remove(till / "key");
    // A folder under the key's name cannot be read as a file, and the spare holds text that is no
    // key, so neither copy is usable.
    std::filesystem::create_directory(till / "key");
    WriteFileAtomically(till / "key.spare", "garbage");
    // Two starts, to show that the purchase is kept each time: it is neither granted nor given up
    // while the key is missing.
    for (int start = 0; start < 2; ++start) {
        Restart();
        game->Wait(2s);
        EXPECT_TRUE(log.Has((till / "key").string() + " is damaged"));
        EXPECT_EQ(Count(Coin), 10);
        EXPECT_THAT(Unfinished(), SizeIs(1));
    }

    // One sound copy is enough.
    WriteFileAtomically(till / "key", "");
    WriteFileAtomically(till / "key.spare", key);
    Restart();
    game->Until("PurchaseSuccessfulPopup");
    EXPECT_EQ(Count(Coin), 710);
    EXPECT_THAT(Unfinished(), IsEmpty());
    // The sound copy has been written back over the damaged one, so there are two again.
    EXPECT_EQ(ReadFile(till / "key"), key);
}

TEST_F(Store, APurchaseIsKeptWhenTheLoginThatWouldValidateItIsTurnedDown) {
    EnterStore();
    // Neither call is carried out: the validation finds the tickets expired, and the login again is refused.
    Line().Inject(validation, BackendFault::Fail);
    // Each fault is used up by one call, which leaves the login and the validation after the
    // restart undisturbed.
    Line().Inject("LoginWithCustomID", BackendFault::Fail);
    // The answers to put in place of the failed ones, by operation. The map is declared before the
    // subscription that refers to it and so outlives it.
    std::map<std::string, HttpResponse> answers{
        {validation, Envelope::Failure({BackendErrorCode::NotAuthenticated, "The ticket has expired."})},
        {"LoginWithCustomID", Envelope::Failure({BackendErrorCode::InvalidParams, "The login is refused."})}};
    const Subscription tampering =
        Line().Answering.Subscribe([&answers](const BackendRequest& request, HttpResponse& response) {
            // extract takes the answer out of the map, so it is given once and later calls of the
            // same kind pass unchanged.
            if (auto answer = answers.extract(request.Operation())) {
                response = answer.mapped();
            }
        });
    Pay("coins_1");
    game->Until("ErrorPopup");
    // Both answers are gone, which proves that the validation led to a second login and that
    // neither step was skipped.
    EXPECT_TRUE(answers.empty());
    EXPECT_THAT(Unfinished(), SizeIs(1));
    game->Tap("okButton");

    // The new start logs in afresh, and the purchase that was kept is validated under that login.
    Restart();
    game->Until("PurchaseSuccessfulPopup");
    EXPECT_EQ(Count(Coin), 710);
    EXPECT_THAT(Unfinished(), IsEmpty());
}

// An offer that ends while its purchase is unfinished is routine, and the catalogue still knows what it holds.
TEST_F(Store, APaidPurchaseOfABundleThatLeftTheStoreIsGrantedOnceTheCatalogueKnowsIt) {
    PayInVain(BackendFault::Fail);
    game->Tap("okButton");
    // The order is part of the test: the purchase must first survive a start that cannot tell what
    // the bundle holds, and is granted in the next one, 10 coins and then 710.
    for (const bool isInCatalogue : {false, true}) {
        // The title is changed again at each start, before the game asks for its store.
        options.prepare = [isInCatalogue](Container& root) {
            Delist(root.Resolve<LocalBackend>().GetTitle(), isInCatalogue);
        };
        Restart();
        if (isInCatalogue) {
            game->Until("PurchaseSuccessfulPopup");
        } else {
            game->Wait(2s);
        }
        EXPECT_EQ(Count(Coin), isInCatalogue ? 710 : 10);
        EXPECT_THAT(Unfinished(), SizeIs(isInCatalogue ? 0 : 1));
    }
    // Logged by the first of the two starts. The purchase was put off there, not refused.
    EXPECT_TRUE(log.Has("Attempted to process purchase with unknown product bundle.coins_1"));
}

// The backend grants a purchase whole, so its goods show at once, also while a batch of changes that may or may not
// have arrived keeps a new copy of the inventory away, and are not counted again once the batch has gone.
TEST_F(Store, APurchaseShowsAtOnceWhileABatchIsInDoubtAndCountsOnce) {
    ExpectError("Error while working with inventory: ServiceUnavailable (1123): The backend is busy.");
    bool isFunctionDown = true;
    // Runs again at the restart below, so the function is still down then. The flag is captured by
    // reference and read at each start, and the count outlasts the retries.
    options.prepare = [&isFunctionDown](Container& root) {
        if (isFunctionDown) {
            root.Resolve<LocalTransport>().Inject("ExecuteFunction", BackendFault::Fail, 1000);
        }
    };
    EnterStore();
    const int hammers = Count(Hammer);
    // The transaction succeeds on the device although the function is down. The sync after it
    // sends the hammer as a batch and fails, which leaves open whether the batch has arrived.
    ASSERT_TRUE(game->Finish(Inventory().MakeInventoryTransaction(Hammer, 1)));
    game->Finish(Inventory().SyncCachedInventory(""));
    game->Until("ErrorPopup");
    game->Tap("okButton");
    UntilClosed("ErrorPopup");

    Pay("coins_1");
    game->Until("PurchaseSuccessfulPopup");
    game->Wait(2s);
    EXPECT_FALSE(game->IsOpen("ErrorPopup"));
    EXPECT_EQ(Count(Coin), 710);
    game->Tap("continueButton");
    UntilClosed("PurchaseSuccessfulPopup");
    game->Wait(2s);
    EXPECT_FALSE(game->IsOpen("ErrorPopup"));
    // The label has to agree with the count while no new copy of the inventory can be fetched.
    EXPECT_EQ(TextOf("coinsCount"), "710");

    Restart();
    EXPECT_EQ(Count(Coin), 710);
    // The hammer has not reached the backend yet, so it must come from what the device has saved.
    EXPECT_EQ(Count(Hammer), hammers + 1);

    isFunctionDown = false;
    Line().ClearFaults();
    // The batch goes through first, and then a fresh copy is loaded. The counts after that are the
    // backend's, so coins or a hammer counted twice would show.
    game->Finish(Inventory().SyncCachedInventory(""));
    game->Finish(game->Get<player::IInventoryDebug>().ForceLoadInventory());
    EXPECT_EQ(Count(Coin), 710);
    EXPECT_EQ(Count(Hammer), hammers + 1);
    // Nothing is left to be sent again.
    EXPECT_FALSE(game->Get<player::ILocalData>().GetCachedInventoryItems().batch);
}

TEST_F(Store, ATapWhileThePurchasesOfALastRunAreReplayedIsTakenOnceTheyAreDone) {
    options.prepare = [this](Container& root) {
        if (isValidationStalled) {
            // A stalled call gives no quick answer, which keeps the replay running long enough for
            // a tap to fall into it.
            root.Resolve<LocalTransport>().Inject(validation, BackendFault::Stall);
        }
    };
    // The flag is still false here, so this first validation fails at once and leaves the purchase
    // to be replayed.
    PayInVain(BackendFault::Fail);
    game->Tap("okButton");
    isValidationStalled = true;
    Restart();
    game->Tap("storeButton");
    game->Until("StorePopup");
    game->Tap("buy bundle.starter");
    EXPECT_TRUE(IsShown("spinner"));
    EXPECT_TRUE(log.Has("Buy product: bundle.starter waits for the purchase under way."));
    // The stalled replay ends in an error. The tap that was waiting is then served, and billing
    // asks for its confirmation.
    game->Until("ErrorPopup");
    game->Tap("confirmButton");
    game->Until("PurchaseSuccessfulPopup");
    game->Tap("continueButton");
    UntilClosed("PurchaseSuccessfulPopup");
    // The starter adds 2000 to the first 10 coins. The 700 of the replayed bundle are still to
    // come.
    EXPECT_EQ(Count(Coin), 2010);

    // The purchase that could not reach the backend is tried again by a tap, and not sold a second time.
    game->Tap("okButton");
    // No confirmation follows this tap, as the bundle is already paid for. Its 700 coins bring
    // 2010 to 2710, and the number of purchases initiated stays at two.
    game->Tap("buy bundle.coins_1");
    game->Until("PurchaseSuccessfulPopup");
    EXPECT_EQ(Count(Coin), 2710);
    EXPECT_THAT(Unfinished(), IsEmpty());
    EXPECT_THAT(Events("purchase initiated"), SizeIs(2));
}

TEST_F(Store, TheGameStartsWithoutItAndItFillsInLater) {
    // Two of the images are given addresses that must not be loaded: one climbs out of the assets
    // and one names a file on the device. Each is reported as an error, and the store opens all
    // the same.
    ExpectErrors(
        {"Error while loading url: asset:../../settings\n", "Error while loading url: file:///etc/hostname\n"});
    options.prepare = [](Container& root) {
        // Keeps the list of bundles from loading until the faults are cleared, so the popup opens
        // with its loading panel.
        root.Resolve<LocalTransport>().Inject("GetStoreItems", BackendFault::Fail, 1000);
        Title& title = root.Resolve<LocalBackend>().GetTitle();
        title.catalog.at(0).itemImageUrl = "asset:../../settings";
        title.catalog.at(1).itemImageUrl = "file:///etc/hostname";
        title.catalog.at(1).displayName = "<sprite=nothing>";
        // The id is changed in the catalogue and in the store together, so the two still match,
        // but billing has no price for it.
        title.catalog.at(3).itemId = title.store.at(3).itemId = "bundle.unpriced";
    };
    EnterStore();
    EXPECT_TRUE(IsShown("loadingPanel"));
    Line().ClearFaults();
    // Gives the store time to ask again by itself, as nothing is tapped after the faults are
    // cleared.
    game->Wait(6s);

    EXPECT_FALSE(IsShown("loadingPanel"));
    EXPECT_THAT(ListFiles(game->DataFolder() / "shop_resources_cache"), SizeIs(7));
    EXPECT_TRUE(game->FindTappable("buy bundle.starter"));
    // A bundle without a price stays in the list, but its button cannot be tapped.
    EXPECT_TRUE(IsShown("buy bundle.unpriced"));
    EXPECT_FALSE(game->FindTappable("buy bundle.unpriced"));
}

class StoreFromTheBoard : public BoardJourney {};

TEST_F(StoreFromTheBoard, ABundleThatHoldsTheBoosterTappedForGivesItAndTheCoinsAreKept) {
    // Without coins the booster cannot be bought directly, so tapping it leads to the store.
    Prepare({.items = {{Coin, 0}}});
    Begin();
    game->GetStage().FindView<GameplayView>()->bottomPanelView->WildBoosterButtonView()->EmulateClick();
    game->Until("StorePopup");
    game->Tap("buy bundle.starter");
    game->Tap("confirmButton");
    game->Until("PurchaseSuccessfulPopup");
    game->Tap("continueButton");
    UntilClosed("PurchaseSuccessfulPopup");
    game->Tap("closeButton");
    UntilClosed("StorePopup");
    game->Wait(1s);

    // The bundle itself holds the booster, so the player gets one and the 2000 coins stay whole.
    EXPECT_EQ(Count(BoosterWild), 1);
    EXPECT_EQ(Count(Coin), 2000);
    const auto reported = Events("level booster purchased");
    ASSERT_THAT(reported, SizeIs(1));
    // The event reports one booster and no coins as what was paid.
    EXPECT_EQ(reported[0]["currency " + std::string(BoosterWild)], 1);
    EXPECT_EQ(reported[0]["currency CO"], 0);
    Leave();
}

// The store before a hosted title on a loopback server, over real HTTP. The title keeps its data in the game's own
// folder, where the till keeps the key that signs its receipts.
class HostedStore : public Store {
protected:
    HostedStore() {
        // The expression captures the path after the title's id with its leading slash, which is
        // the form the title expects.
        server.Post("/DISHWAVE(/.*)", [this](const httplib::Request& request, httplib::Response& response) {
            const BackendRequest asked{.path = request.matches[1],
                                       .headers = {request.headers.begin(), request.headers.end()},
                                       .body = request.body};
            // The server answers on threads of its own, while the test reads the validations and
            // changes the title. The lock covers both.
            const std::scoped_lock lock(guard);
            const bool isValidation = asked.Operation() == validation;
            if (isValidation) {
                // Recorded before the answer is chosen, so a validation that is turned away counts
                // too.
                validations.push_back(Json::parse(asked.body));
            }
            const HttpResponse answer =
                isValidation && isValidationDown
                    ? Envelope::Failure({BackendErrorCode::ServiceUnavailable, "The service is busy."})
                    : title.Answer(asked);
            response.status = answer.status;
            response.set_content(answer.body, "application/json");
        });
        // Any free port will do. It is bound before the thread starts, so the number is known when
        // the address is put together.
        const int port = server.bind_to_any_port("127.0.0.1");
        serving = std::jthread([this] { server.listen_after_bind(); });
        options.dataFolder = folder.Path();
        options.launch.backendUrl = "http://127.0.0.1:" + std::to_string(port) + "/{titleId}/";
        hostedTitle = &title;
    }

    // The game goes first, so it sends nothing to a server that has stopped. The server must be
    // stopped here: the thread is joined when the members are destroyed, and that would wait for
    // ever on a server still listening.
    ~HostedStore() override {
        game.reset();
        server.stop();
    }

    // Guards the title and the recorded validations, which the test and the server's threads
    // share.
    std::mutex guard;
    std::atomic<bool> isValidationDown = false;
    std::vector<Json> validations;
    // The folder and the clock stand before the title because it is built from them, and it is
    // destroyed before they are.
    TemporaryFolder folder;
    const Clock titleClock;
    LocalBackend title{Folders{ShippedAssets(), folder.Path()}, titleClock};

private:
    httplib::Server server;
    // Declared after the server, so it is joined before the server it runs is destroyed.
    std::jthread serving;
};

TEST_F(HostedStore, APaidPurchaseOfABundleThatLeftTheStoreIsValidatedAsItWasPriced) {
    EnterStore();
    isValidationDown = true;
    Pay("coins_1");
    game->Until("ErrorPopup");
    game->Tap("okButton");
    ASSERT_THAT(Unfinished(), SizeIs(1));
    {
        // The title is changed under the lock, in a block of its own: held any longer, the lock
        // would keep the server from answering the restarted game.
        const std::scoped_lock lock(guard);
        isValidationDown = false;
        Delist(title.GetTitle(), true);
    }

    Restart();
    game->Until("PurchaseSuccessfulPopup");
    // The replay is granted although the store no longer lists the bundle.
    EXPECT_EQ(Count(Coin), 710);
    EXPECT_THAT(Unfinished(), IsEmpty());
    // The store no longer says what it cost in dollars, but the catalogue does.
    const auto revenue = Telemetry("analytics", "LogRevenue");
    ASSERT_THAT(revenue, SizeIs(1));
    EXPECT_THAT(revenue[0]["price"].get<double>(), testing::DoubleNear(0.99, 1e-9));
    const auto added = Telemetry("analytics", "AddUserProperty");
    // Many properties may have been reported, so the right one is found by its name, and its
    // absence ends the test before it is read.
    const auto paid =
        std::ranges::find(added, Json("total payments usd"), [](const Json& call) { return call["name"]; });
    ASSERT_NE(paid, added.end());
    EXPECT_THAT((*paid)["value"].get<double>(), testing::DoubleNear(0.99, 1e-6));
    const std::scoped_lock lock(guard);
    ASSERT_THAT(validations, SizeIs(2));
    // The replay sends the price of the sale, 99 cents, the same 0.99 dollars that the revenue
    // reports, though the store has no price left to look up.
    EXPECT_EQ(validations[1]["PurchasePrice"], 99);
    EXPECT_EQ(validations[1]["CurrencyCode"], "USD");
}

} // namespace
} // namespace dishwave::test
