/*
 * Shows the mistakes made against the mistakes allowed, with the shield and the star. Slots found
 * under itemsParent at creation are used up first, and the prefab supplies more. Sounds go out
 * through AudioRequested, and only when the shield or the star changes.
 */
#include "gameplay/board/goals/FailScaleLimitView.h"

#include "audio/interfaces/AudioNames.h"

namespace dishwave::gameplay {
namespace {
// Before it, a tutorial takes every mistake back.
constexpr int firstLevelWithStar = 4;
} // namespace

using namespace audio;

void FailScaleLimitView::OnCreated() {
    for (const Transform& child : itemsParent.Children()) {
        if (const auto item = ViewRef<View>(child).As<FailScaleLimitItemView>()) {
            spareItems.push_back(item);
        }
    }
    // Slots are taken from the back, so the reversal hands them out in the order of the children.
    std::ranges::reverse(spareItems);
}

void FailScaleLimitView::SetViewEntity(const LimitFailScaleDataEntity* viewEntity, int levelOrder) {
    ViewObject().SetActive(viewEntity != nullptr);
    if (viewEntity == nullptr) {
        return;
    }
    // Read before the row is filled, so a shield that is there from the first entity makes no
    // sound.
    const bool hadItems = !existedItems.empty();
    // Slots are only added: when the limit goes from 3 to 5, two more join the row.
    while (std::ssize(existedItems) < viewEntity->limitAmount) {
        if (spareItems.empty()) {
            existedItems.push_back(viewPrefab.Instantiate<FailScaleLimitItemView>(itemsParent));
        } else {
            existedItems.push_back(spareItems.back());
            spareItems.pop_back();
            existedItems.back().SetActive(true);
        }
    }
    for (int index = 0; const auto& item : existedItems) {
        item->SetChecked(index < viewEntity->currentAmount);
        item->SetProtectedState(index == 0 && viewEntity->isProtected);
        ++index;
    }

    if (std::exchange(wasPreviouslyProtected, viewEntity->isProtected) != viewEntity->isProtected && hadItems) {
        AudioRequested(viewEntity->isProtected ? AudioNames::ShieldAppears : AudioNames::ShieldDisappears);
    }
    if (levelOrder >= firstLevelWithStar) {
        ShowStar(viewEntity->currentAmount);
    }
}

void FailScaleLimitView::ShowStar(int mistakes) {
    // The animator's own flag is the memory of the star. A second mistake changes nothing, and a
    // return to zero mistakes restores the star with its own sound.
    if (const bool isLost = mistakes > 0; isLost != starDestroyAnimator.GetBool("IsLost")) {
        starDestroyAnimator.SetBool("IsLost", isLost);
        AudioRequested(isLost ? AudioNames::MistakeStarLost : AudioNames::MistakeStarRefresh);
    }
}

} // namespace dishwave::gameplay
