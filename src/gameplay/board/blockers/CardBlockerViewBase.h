// A cover on the top card, which the player must open before the card can be swiped, unless a booster does it for
// them. One cover of each kind serves a whole level.
#pragma once

#include "gameplay/rules/deck/DeckViewEntities.h"
#include "platform/animation/Animator.h"
#include "platform/scene/View.h"

namespace dishwave::gameplay {

class CardBlockerViewBase : public View {
public:
    // Makes the cover whole again.
    void SetViewEntity(const CardBlockerViewEntity& viewEntity);
    [[nodiscard]] const CardBlockerViewEntity& ViewEntity() const { return entity; }
    void Show();
    void Hide();

    // Whether it had been shown, and whether the player opened it by hand.
    Event<bool, bool> OnHidden;
    Event<std::string> OnSoundRequested;

protected:
    virtual void Restore() = 0;
    virtual void OpenByBooster() = 0;

    // Calls back whenever the animator has played its cover away.
    void WhenCleared(const Animator& animator, std::function<void()> callback);
    // Ends when the cover is hidden.
    [[nodiscard]] CancellationToken WhileShown() const { return whileShown.Token(); }

    bool isCompletedByUser = false;

private:
    CardBlockerViewEntity entity;
    CancellationSource whileShown;
};

} // namespace dishwave::gameplay
