// The board's widgets on a bare stage, without a level.

#include "catalogue/interfaces/KnownItems.h"
#include "driver/Templates.h"
#include "gameplay/board/Loans.h"
#include "gameplay/board/boosters/BottomPanelView.h"
#include "gameplay/board/goals/TopPanelView.h"

#include <gmock/gmock.h>

namespace dishwave::test {
namespace {

using namespace catalogue;
using namespace gameplay;
using testing::ElementsAre;

// Shows single parts of the scene on the stage of a driver that has not started the game, so a
// test feeds the widgets their data by hand.
class WidgetsTest : public testing::Test, public Listener {
protected:
    Transform Show(const std::string& part) { return driver::ShowTemplate(game, "Scenes/Parts/" + part); }

    // What a booster's button says of it.
    std::string Tags() {
        // Joins the texts of the labels that the stage finds, in this fixed order, and adds "
        // free" if the panel of an unlimited period is found. One string thus also proves that no
        // other label is showing.
        std::string tags;
        for (const char* name : {"amountText", "priceText", "lockedByLevelText", "unlimitedTimeText"}) {
            for (const Transform& label : game.GetStage().FindObjects(name)) {
                tags += Label(label).Text();
            }
        }
        return tags + (game.GetStage().FindObjects("unlimitedTimePanel").empty() ? "" : " free");
    }

    driver::Driver game{{.startsGame = false}};
    Booster wild{.id = KnownItems::BoosterWild, .unlockLevel = 12, .sprite = "boosters/wild"};
};

// A borrowed widget must keep its place on the screen even under a popup that is scaled and
// turned, and must later return to its old parent, sibling position, scale and rotation.
TEST_F(WidgetsTest, BorrowedWidgetsGoBackExactlyAsTheyWereWhenTheBorrowerEnds) {
    const ViewRef<BottomPanelView> panel(Show("BottomPanel"));
    const Transform popup = Show("FailScale");
    popup.SetScale(0.5F);
    popup.SetRotation(20);
    const Transform first = panel->WildBoosterButtonView();
    const Transform second = panel->LoyaltyBoosterButtonView();
    const Transform home = first.Parent();
    const auto siblings = home.Children();
    const Vec2 place = first.Position();

    FlowOwner borrower;
    Loans loans(borrower);
    loans.Borrow(second, popup);
    loans.Borrow(first, popup);
    // Borrowing the same widget again must not record the popup as its home.
    loans.Borrow(first, popup);
    EXPECT_LT((first.Position() - place).Length(), 0.01F);
    // The popup moves and grows while it holds the widgets, so undoing the borrowing relative to
    // the popup would put them in the wrong place. Ending the borrower's flows is what gives them
    // back.
    popup.SetLocalPosition({100, 300});
    popup.SetScale(1);
    borrower.EndFlows();

    EXPECT_EQ(home.Children(), siblings);
    EXPECT_LT((first.Position() - place).Length(), 0.01F);
    EXPECT_EQ(first.Scale(), 1);
    EXPECT_EQ(first.Rotation(), 0);
}

// The panel goes away while its button is on loan, so there is no home to return to. Giving back
// has to cope with that.
TEST_F(WidgetsTest, ALoanOutlivesTheBoard) {
    const ViewRef<BottomPanelView> panel(Show("BottomPanel"));
    FlowOwner borrower;
    Loans loans(borrower);
    loans.Borrow(panel->WildBoosterButtonView(), Show("FailScale"));
    panel.Destroy();
    game.Step();
    EXPECT_NO_THROW(loans.GiveBackAll());
}

TEST_F(WidgetsTest, APoolGrowsWhenAllAreOutAndHandsOutTheOldestFreeOne) {
    int made = 0;
    Pool<int> pool([&] { return ++made; }, 1);
    EXPECT_THAT((std::array{pool.GetFromPool(), pool.GetFromPool()}), ElementsAre(1, 2));
    // Items go out in the order they were made, not the order they came back: after 2 and 1
    // return, 1 goes first. The pool never made 7 and ignores it, so the third request makes 3.
    for (const int item : {2, 7, 1}) {
        pool.BackToPool(item);
    }
    EXPECT_THAT((std::array{pool.GetFromPool(), pool.GetFromPool(), pool.GetFromPool()}), ElementsAre(1, 2, 3));
}

TEST_F(WidgetsTest, ABoosterButtonSaysWhatAUseWouldTake) {
    const ViewRef<BoosterButtonView> button(Show("BoosterButton"));
    // A lock hides everything but the level it opens at, even during an unlimited period.
    // Otherwise a running period or the tutorial makes the use free, then the owned count is
    // shown, and the price only when none is owned. A period of -1 s has ended and counts as none.
    const std::vector<std::pair<InLevelBoosterConfigDataEntity, std::string>> cases{
        {{.currentPrice = 150, .isUnlocked = true}, "150"},
        {{.count = 3, .isUnlocked = true}, "3"},
        {{.count = 3, .unlimUsageTimer = -1s, .isUnlocked = true}, "3"},
        {{.count = 3, .unlimUsageTimer = 90min, .isUnlocked = true}, "01h:30m free"},
        {{.count = 3, .unlimUsageTimer = 5min}, "Level 12"},
        {{.count = 3, .isUnlocked = true, .isTutorialUnlimited = true}, " free"},
        {{.count = 3, .unlimUsageTimer = 3s, .isUnlocked = true}, "00:03 free"},
    };
    for (auto [data, tags] : cases) {
        data.booster = &wild;
        button->SetViewEntity({std::make_shared<InLevelBoosterConfigDataEntity>(data)});
        EXPECT_EQ(Tags(), tags);
    }

    // The button still shows the last case and counts its 3 s down by itself. With 1.5 s left it
    // reads 00:02, and once the period is over the owned count returns.
    game.Wait(1.5s);
    EXPECT_EQ(Tags(), "00:02 free");
    game.Wait(2s);
    EXPECT_EQ(Tags(), "3");
}

TEST_F(WidgetsTest, ABoosterButtonRestsUntilItsUseIsOverAndItsCopyLeavesItAlone) {
    const ViewRef<BoosterButtonView> button(Show("BoosterButton"));
    const auto data = std::make_shared<InLevelBoosterConfigDataEntity>(&wild);
    button->SetViewEntity({data});
    int clicks = 0;
    Listen(button->OnClick, [&] { ++clicks; });

    game.Tap(button);
    EXPECT_EQ(clicks, 0) << "It is locked.";

    data->isUnlocked = true;
    button->SetViewEntity({data});
    game.Tap(button);
    // The button rests after a tap that counted, so this second one is lost.
    game.TapAt(button.Position());
    EXPECT_EQ(clicks, 1);
    button->AnimateWildBooster(game.GetStage().Canvas());
    // The use is still on after 0.4 s of the animation and over by 0.6 s, which frees the button.
    game.Wait(0.4s);
    EXPECT_TRUE(data->isUse);
    game.Wait(0.2s);

    // The copy lies over the original and takes the touch. Its click must neither reach the
    // original's listeners nor mark the shared booster data as in use.
    int copyClicks = 0;
    Listen(button->CopyInto(game.GetStage().Canvas())->OnClick, [&] { ++copyClicks; });
    game.TapAt(button.Position());
    EXPECT_EQ(copyClicks, 1);
    EXPECT_FALSE(data->isUse);
    button->EmulateClick();
    EXPECT_EQ(clicks, 2);
}

TEST_F(WidgetsTest, TheClockRaisesTheAlarmBelowTheOffersThresholdAndEndsOnce) {
    const auto clock = ViewRef<TopPanelView>(Show("TopPanel"))->limitTimeView;
    const Label label(game.GetStage().FindObjects("timerLabel").at(0));
    int ends = 0;
    Listen(clock->OnTimerEnd, [&] { ++ends; });

    // The clock starts exactly at the offer's threshold of 3, which does not raise the alarm yet.
    // After 0.8 s there are 2.2 s left: the alarm is on, while the label, rounding up, still says
    // 00:03.
    clock->StartTimer(std::make_shared<LimitTimeDataEntity>(3), {{.limit = LimitType::TimeSecondsLimit, .kapa = 3}});
    EXPECT_FALSE(clock.GetFlag("endTime"));
    game.Wait(0.8s);
    EXPECT_TRUE(clock.GetFlag("endTime"));
    EXPECT_EQ(label.Text(), "00:03");
    game.Wait(3s);
    EXPECT_EQ(label.Text(), "00:00");
    EXPECT_EQ(ends, 1);
}

} // namespace
} // namespace dishwave::test
