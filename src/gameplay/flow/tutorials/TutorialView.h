// A lesson in which the chef says a few words over the dimmed board. What he is talking about is borrowed from the
// board, so that it stays bright, and goes back to its place before the lesson ends.
#pragma once

#include "gameplay/board/Loans.h"
#include "navigation/interfaces/PopupView.h"
#include "platform/scene/ViewRef.h"

namespace dishwave::gameplay {

class RecipePanelView;

class TutorialView : public navigation::PopupView {
public:
    Event<> OnContinue;

protected:
    void OnCreated() override;
    // What the continue button does: unless a lesson knows better, it ends.
    virtual void Continue();

    void Borrow(const Transform& widget) { loans.Borrow(widget, container); }

    // Gives a frame of the template the place and the size of something on the board.
    static void PlaceOver(const Transform& frame, const Transform& target);
    // The board's first recipe panel; empty while it has none.
    [[nodiscard]] ViewRef<RecipePanelView> FindRecipePanel() const;
    void PlaceChefAboveRecipe();

    Button continueBtn = Field("continueBtn");
    Label chiefText = Field("chiefText");
    Transform chef = Field("chef");
    Transform container = Field("container");
    Loans loans{*this};
};

} // namespace dishwave::gameplay
