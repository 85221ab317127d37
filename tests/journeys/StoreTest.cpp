#include "driver/Script.h"
#include "platform/backend/BackendClient.h"
#include "platform/backend/local/LocalBackend.h"
#include "platform/billing/IBilling.h"
#include "platform/device/Files.h"
#include "store/interfaces/IStoreProvider.h"
#include "store/purchases/GooglePurchase.h"
#include "support/Journey.h"

namespace dishwave::test {
namespace {

using namespace catalogue::KnownItems;
using testing::IsEmpty;
using testing::SizeIs;

constexpr auto validation = "ValidateGooglePlayPurchase";

class Store : public Journey {
protected:
    void EnterStore() {
        StartAs({.levelOrder = 5, .items = {{Coin, 10}}});
        game->Tap("storeButton");
        game->Until("StorePopup");
    }

    void Pay(const std::string& bundle) {
        game->Tap("buy bundle." + bundle);
        game->Tap("confirmButton");
    }

    void PayInVain(BackendFault fault) {
        EnterStore();
        Line().Inject(validation, fault);
        Pay("coins_1");
        game->Until("ErrorPopup");
        ASSERT_THAT(Unfinished(), SizeIs(1));
    }

    std::vector<Purchase> Unfinished() { return game->Get<IBilling>().UnfinishedPurchases(); }
};

TEST_F(Store, ABundleBoughtFromTheLobbyArrivesWhole) {
    EnterStore();
    std::uint32_t pricePaid = 0;
    const Subscription watching = Line().Sending.Subscribe([&](const BackendRequest& request) {
        pricePaid = Json::parse(request.body).value("PurchasePrice", pricePaid);
    });
    game->Tap("moreOffersButton");
    game->Wait(1s);
    game->Drag({540, 400}, {540, 1400}, 1s);
    Pay("feast");
    game->Get<store::IStoreProvider>().BuyProduct("bundle.coins_1");
    game->Until("PurchaseSuccessfulPopup");
    game->Tap("continueButton");
    UntilClosed("PurchaseSuccessfulPopup");

    EXPECT_EQ(pricePaid, 1999U);
    EXPECT_EQ(TextOf("coinsCount"), "20,010");
    EXPECT_EQ(Count(BoosterWild), 10);
    EXPECT_TRUE(game->Finish(Inventory().IsUnlimitedItemActive(LifeUnlimited1H)));
    EXPECT_THAT(Events("purchase initiated"), SizeIs(1));
    EXPECT_THAT(Telemetry("analytics", "LogRevenue"), SizeIs(1));
    EXPECT_THAT(Unfinished(), IsEmpty());
    game->Tap("closeButton");
    UntilClosed("StorePopup");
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
    const int coins = Count(Coin);
    Pay("coins_1");
    driver::RunScript(*game, R"(until PurchaseSuccessfulPopup
                                tap continueButton
                                tap closeButton
                                tap submitButton)");
    UntilClosed("LevelLosePopup");
    EXPECT_THAT(Events("level continued"), SizeIs(1));
    EXPECT_EQ(Count(Coin), coins + 700 - 200);
}

TEST_F(Store, ACancelledPurchaseGrantsNothingAndLeavesTheStoreUsable) {
    EnterStore();
    game->Tap("buy bundle.starter");
    game->Tap("cancelButton");
    game->Until("ErrorPopup");
    game->Tap("okButton");
    EXPECT_EQ(Events("purchase failed").at(0)["reason"], "UserCancelled");
    EXPECT_EQ(Count(Coin), 10);
    Pay("starter");
    game->Until("PurchaseSuccessfulPopup");
}

TEST_F(Store, AGameThatEndsBeforeOrAfterValidationGrantsOnce) {
    for (const BackendFault fault : {BackendFault::Fail, BackendFault::LoseAnswer}) {
        PayInVain(fault);
        for (int start = 0; start < 2; ++start) {
            Restart();
            EXPECT_EQ(Count(Coin), 710);
            EXPECT_THAT(Unfinished(), IsEmpty());
            EXPECT_FALSE(game->IsOpen("ErrorPopup"));
        }
        game.reset();
    }
}

TEST_F(Store, AnAlteredOrMalformedReceiptGrantsNothing) {
    PayInVain(BackendFault::Fail);
    game->Tap("okButton");
    store::PayloadData payload = store::GooglePurchase::FromJson(Unfinished().at(0).receipt).payloadData;
    payload.json.replace(payload.json.find("coins_1"), 7, "coins_6");
    const auto answer = game->Finish(game->Get<BackendClient>().ValidateGooglePlayPurchase(
        {.receiptJson = payload.json, .signature = payload.signature}));
    EXPECT_EQ(answer.Error().code, BackendErrorCode::InvalidReceipt);

    const auto file = ListFiles(game->DataFolder() / "till/unfinished").at(0);
    Json saved = Json::parse(*ReadFile(file));
    saved["receipt"] = R"({"Payload": 7})";
    WriteFileAtomically(file, saved.dump());
    Restart();
    EXPECT_TRUE(log.Has("Validation failed: in the receipt"));
    EXPECT_EQ(Count(Coin), 10);
    game->Tap("storeButton");
}

TEST_F(Store, TheGameStartsWithoutItAndItFillsInLater) {
    options.prepare = [](Container& root) {
        root.Resolve<LocalTransport>().Inject("GetStoreItems", BackendFault::Fail, 1000);
        Title& title = root.Resolve<LocalBackend>().GetTitle();
        title.catalog.at(0).itemImageUrl = "asset:../../settings";
        title.catalog.at(1).itemImageUrl = "file:///etc/hostname";
        title.catalog.at(1).displayName = "<sprite=nothing>";
        title.catalog.at(3).itemId = title.store.at(3).itemId = "bundle.unpriced";
    };
    EnterStore();
    EXPECT_TRUE(IsShown("loadingPanel"));
    Line().ClearFaults();
    game->Wait(6s);

    EXPECT_FALSE(IsShown("loadingPanel"));
    EXPECT_THAT(ListFiles(game->DataFolder() / "shop_resources_cache"), SizeIs(7));
    EXPECT_TRUE(game->FindTappable("buy bundle.starter"));
    EXPECT_TRUE(IsShown("buy bundle.unpriced"));
    EXPECT_FALSE(game->FindTappable("buy bundle.unpriced"));
}

} // namespace
} // namespace dishwave::test
