/*
 * Keeps one view for each waiting card and turns drags into swipe events. Every new entity is
 * matched with the existing views by instanceId, then the stack is put in order again and the top
 * card is told whether it may be dragged. The drag handlers move only the view held in dragged,
 * which a redraw lets go when another card has come to the top. A separate task asks for finger
 * hints while the view is active.
 */
#include "gameplay/board/deck/IngredientsDeckView.h"

#include "framework/interfaces/TaskHelpers.h"
#include "gameplay/board/deck/CardViews.h"
#include "platform/scene/Stage.h"
#include "platform/tasks/Waits.h"

#include <algorithm>

namespace dishwave::gameplay {
namespace {

constexpr float greatestDealtTilt = 3;
constexpr float tiltAtScreenEdge = -15;
constexpr Seconds fingerHintInterval = 1s;

} // namespace

void IngredientsDeckView::OnStarted() {
    TaskHelpers::Run(RequestFingerHints());
}

void IngredientsDeckView::SetViewEntity(const IngredientDeckViewEntity& viewEntity) {
    entity = viewEntity;
    // Starting from an empty list lets the loop rebuild spawned in the order of the desk; whatever
    // stays in unclaimed has no card any more.
    auto unclaimed = std::exchange(spawned, {});
    // A jackpot destroys itself while it is still listed, so dead references must go before the
    // search below reads their data.
    std::erase_if(unclaimed, [](const auto& view) { return !view.Exists(); });

    for (const IngredientCardViewEntity& card : entity.desk) {
        const auto found = std::ranges::find_if(
            unclaimed, [&](const auto& view) { return view->Data()->instanceId == card.data->instanceId; });
        ViewRef<DeckCardView> view;
        if (found != unclaimed.end()) {
            view = *found;
            unclaimed.erase(found);
        } else if (card.data->used) {
            // A card that was used before it ever had a view has nothing to fly away.
            continue;
        } else {
            view = Spawn(*card.data);
        }
        view->SetViewEntity(card);
        if (!card.data->used) {
            // A used card has just been told to leave and destroys itself, so the deck stops
            // tracking it here.
            spawned.push_back(view);
        }
    }

    // These were taken out of the deck unplayed.
    for (const auto& view : unclaimed) {
        view.Destroy();
    }
    UpdateSpawnedCardsOrder();
}

ViewRef<DeckCardView> IngredientsDeckView::Spawn(const IngredientCardDataEntity& card) {
    const Template source = card.IsJackpot() ? GetStage().LoadTemplate(card.prefab)
                            : card.IsWild()  ? wildCardPrefab
                                             : ingredientCardPrefab;
    const auto view = source.Instantiate<DeckCardView>(deckRoot);
    view->Place({}, random.Range(-greatestDealtTilt, greatestDealtTilt));
    return view;
}

void IngredientsDeckView::UpdateSpawnedCardsOrder() {
    for (const auto& view : spawned) {
        // Each card goes in front of the earlier ones in sibling order, so the top card, first in
        // spawned, ends up last of them.
        view.SetAsFirstSibling();
    }
    const auto top = GetTopCard();
    if (dragged && dragged != top) {
        // Cleared because the finger must not go on moving a card that is no longer on top. A used
        // one is already leaving, and only a waiting one slips back.
        const auto letGo = std::exchange(dragged, {});
        if (!letGo->Data()->used) {
            letGo->SnapBack();
        }
    }
    if (top) {
        OnUpdatedCardView(top->Entity());
        top->SetInteractable(dragEnable);
    }
}

ViewRef<DeckCardView> IngredientsDeckView::GetTopCard() const {
    // Passes over destroyed views and cards already marked used, which can stay in the list until
    // the next redraw.
    const auto top = std::ranges::find_if(spawned, [](const auto& view) { return view && !view->Data()->used; });
    return top != spawned.end() ? *top : ViewRef<DeckCardView>();
}

void IngredientsDeckView::SetDragEnable(bool isEnabled) {
    dragEnable = isEnabled;
    if (const auto top = GetTopCard(); top && top->Entity().isFaceSide) {
        top->SetInteractable(isEnabled);
    }
}

void IngredientsDeckView::SetStartPosition() const {
    if (const auto top = GetTopCard()) {
        top->Place({}, 0);
    }
}

void IngredientsDeckView::DeactivateTopCardShirt() const {
    if (const auto top = GetTopCard().As<IngredientCardView>()) {
        top->Shirt().SetActive(false);
    }
}

void IngredientsDeckView::OnBeginDrag(const PointerEvent& /*event*/) {
    // The redraw after a swipe may be late, and nobody should play a card that is still face down.
    if (const auto top = GetTopCard(); dragEnable && top && top->Entity().isFaceSide) {
        dragged = top;
    }
}

void IngredientsDeckView::OnDrag(const PointerEvent& event) {
    if (!dragged || !dragEnable) {
        return;
    }
    const Vec2 offset = event.position - event.pressPosition;
    dragged->HideFingerHint();
    // The tilt grows with the sideways offset: on a stage 1080 wide, 270 to the right gives 270 /
    // 540 * -15 = -7.5 degrees.
    dragged->Place(offset, offset.x / (GetStage().Size().x / 2) * tiltAtScreenEdge);
}

void IngredientsDeckView::OnEndDrag(const PointerEvent& event) {
    // Emptied before the events go out, so a redraw that they cause finds no drag to let go.
    const auto card = std::exchange(dragged, {});
    if (!card) {
        return;
    }
    const float rise = event.position.y - event.pressPosition.y;
    // A release has three outcomes by height: below the drag threshold the card slides back, up to
    // and including safeZoneDrag it is put back at once, and beyond that it counts as a swipe.
    // After a swipe the card stays where it was released until the next entity arrives.
    if (!dragEnable || std::abs(rise) < Stage::dragThreshold) {
        card->SnapBack();
    } else if (std::abs(rise) <= safeZoneDrag) {
        SetStartPosition();
    } else {
        (rise > 0 ? IngredientSelected : IngredientDeclined)(card->Entity());
        OnSwipeEnded();
    }
}

Task<> IngredientsDeckView::RequestFingerHints() {
    while (ViewObject().IsActive()) {
        const auto card = GetTopCard();
        co_await Delay(fingerHintInterval);
        // The card must be on top at both ends of the interval. One that comes up halfway through
        // is first noted at the next turn, so its hint comes after about 1.5 seconds.
        if (card && card == GetTopCard()) {
            OnFingerHintRequest(*card, dragged.Exists());
        }
    }
}

} // namespace dishwave::gameplay
