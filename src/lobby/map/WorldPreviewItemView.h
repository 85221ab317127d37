// One stop on the world map: a restaurant that is completed, open or locked, or the promise of more.
#pragma once

#include "catalogue/interfaces/Worlds.h"
#include "platform/scene/View.h"

namespace dishwave::lobby {

class WorldPreviewItemView final : public View {
public:
    // Only the open world's card raises it.
    Event<> OnClick;

    // Both orders are places in the sequence of worlds.
    void SetViewEntity(int currentOrder, int worldOrder, const catalogue::World& worldData);
    void SetComingSoonState() const;
    void SetInteractableButton(bool isInteractable) const { pressButton.SetInteractable(isInteractable); }

    void OpenWorld() const { animator.SetTrigger("Unlock"); }
    void CompletedWorld() const { animator.SetTrigger("Complete"); }

private:
    void OnCreated() override;
    void ShowLockedHint();
    void HideLockedHint() const;

    Image previewImage = Field("previewImage");
    Transform comingSoonImage = Field("comingSoonImage");
    Transform hint = Field("hint");
    Label nameWorld = Field("nameWorld");
    Button pressButton = Field("pressButton");
    Animator animator = Field("animator");
    Tween hintTimer;
};

} // namespace dishwave::lobby
