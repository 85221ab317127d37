/*
 * Lays out the cards of the worlds and, after a completion, scrolls from the finished one to the
 * next. SetViewEntity must come before SetOut: it makes the cards, sets the starting offset and
 * stores completedIndex, without which SetOut does nothing. The travel ends by raising the same
 * event as the close button, so the presenter handles both alike.
 */
#include "lobby/map/WorldMapPopupView.h"

#include "framework/interfaces/TaskHelpers.h"

namespace dishwave::lobby {

namespace {

constexpr Seconds timeOnCompletedWorld = 2s;
constexpr Seconds travelDuration = 2s;
constexpr Seconds timeOnNewWorld = 3.5s;

} // namespace

void WorldMapPopupView::OnCreated() {
    Forward(closeButton.Clicked(), OnCloseButtonClicked);
    Forward(closePanelButton.Clicked(), OnCloseButtonClicked);
}

void WorldMapPopupView::SetViewEntity(const WorldMapViewEntity& viewEntity) {
    const bool isMovingOn = viewEntity.isTransitToNextWorld && !viewEntity.isCompleteSequence;
    // On a move the current index is already the new world's, so the finished one is a place back:
    // index 3 shows card 2. In a complete sequence there is no next world, and 3 stays 3.
    const int shownIndex = viewEntity.currentIndex - (isMovingOn ? 1 : 0);
    // Cards before this index start as completed. On a move from 2 to 3 it is 2, so the finished
    // world still starts as open and can play its completion; in a sequence completed at 3 it is
    // 4.
    InstantiateWorlds(viewEntity, shownIndex + (viewEntity.isCompleteSequence ? 1 : 0));
    if (const auto card = CardOf(std::max(shownIndex, 0))) {
        scrollRect.SetOffset(scrollRect.OffsetThatCentres(card));
    }

    closeButton.SetActive(!viewEntity.isTransitToNextWorld);
    chefPanel.SetActive(viewEntity.isCompleteSequence);
    if (viewEntity.isTransitToNextWorld) {
        scrollRect.SetFlag("interactive", false);
        // Left unclamped: -1, from a move whose current world is the first, finds no finished card
        // but still leads on to card 0.
        completedIndex = shownIndex;
    }
}

void WorldMapPopupView::SetOut() {
    if (completedIndex) {
        TaskHelpers::Run(OpenNewWorld(*completedIndex));
    }
}

void WorldMapPopupView::InstantiateWorlds(const WorldMapViewEntity& viewEntity, int openIndex) {
    cardPrefab.Instantiate<WorldPreviewItemView>(container)->SetComingSoonState();
    // Made from the last world to the first, after the coming-soon card, while inserting at the
    // front keeps previewItemViews in the order of play.
    for (int index = static_cast<int>(viewEntity.sequenceWorlds.size()) - 1; index >= 0; --index) {
        const auto card = cardPrefab.Instantiate<WorldPreviewItemView>(container);
        card->SetViewEntity(openIndex, index, *viewEntity.sequenceWorlds[index]);
        card->SetInteractableButton(index >= openIndex && !viewEntity.isTransitToNextWorld);
        Forward(card->OnClick, OnCloseButtonClicked);
        previewItemViews.insert(previewItemViews.begin(), card);
    }
}

Task<> WorldMapPopupView::OpenNewWorld(int completedIndex) {
    OnWorldOpenStarted();
    if (const auto completed = CardOf(completedIndex)) {
        completed->CompletedWorld();
    }
    co_await Delay(timeOnCompletedWorld);

    if (const auto next = CardOf(completedIndex + 1)) {
        const float destination = scrollRect.OffsetThatCentres(next).y;
        co_await Animate()
            .Value(scrollRect.Offset().y, destination, travelDuration,
                   [this](float y) { scrollRect.SetOffset({0, y}); })
            .Ease(Easing::InOutSine)
            .Finished();
        next->OpenWorld();
        co_await Delay(timeOnNewWorld);
    }
    OnCloseButtonClicked();
}

ViewRef<WorldPreviewItemView> WorldMapPopupView::CardOf(int worldIndex) const {
    const bool exists = worldIndex >= 0 && worldIndex < std::ssize(previewItemViews);
    return exists ? previewItemViews[worldIndex] : ViewRef<WorldPreviewItemView>();
}

} // namespace dishwave::lobby
