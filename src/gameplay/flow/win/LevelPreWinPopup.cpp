#include "gameplay/flow/win/LevelPreWinPopup.h"

#include "framework/interfaces/TaskHelpers.h"
#include "platform/scene/Stage.h"

namespace dishwave::gameplay {
namespace {

constexpr Seconds cheerDuration = 2s;

} // namespace

void LevelPreWinPopupView::OnCreated() {
    // A frame later, or the same touch could come down on a button of the popup that follows.
    Listen(GetStage().PointerPressed, [this] { Animate().Call([this] { OnSkipClicked(); }); });
}

std::string LevelPreWinPopupPresenter::PopupViewPrefabKey() const {
    return levelConfig.IsHard() ? "Popups/WinPopups/PreWinPopupCongrats-Hard"
                                : "Popups/WinPopups/PreWinPopupCongrats-Normal";
}

void LevelPreWinPopupPresenter::AfterSpawn() {
    Listen(popupView->OnSkipClicked, [this] { GiveWay(); });
    TaskHelpers::Run(CloseInTime(WhileOpen()));
}

Task<> LevelPreWinPopupPresenter::CloseInTime(EndsWith /*whileOpen*/) {
    co_await Delay(cheerDuration);
    GiveWay();
}

// Not on every close: a change of scene takes the cheer away with nothing to follow it.
void LevelPreWinPopupPresenter::GiveWay() {
    TaskHelpers::Run(
        navigation->Navigate(navigation::NavigationRoutes::LevelWinPopup, {.parameters = GetAllRouteParameters()}));
    Close();
}

} // namespace dishwave::gameplay
