// The widgets that a popup has borrowed from the board. A borrowed widget stays where it is on the screen, but is
// drawn as part of the popup, above its dimming. It goes back exactly as it was, at the latest when the popup closes.
//
//     Loans loans{*this};
//     loans.Borrow(speedScale, container);
#pragma once

#include "platform/scene/Transform.h"

namespace dishwave::gameplay {

class Loans {
public:
    explicit Loans(const FlowOwner& borrower);
    Loans(const Loans&) = delete;
    Loans& operator=(const Loans&) = delete;

    // The widget becomes the last child of `parent`.
    void Borrow(const Transform& widget, const Transform& parent);
    // Harmless for a widget that is not borrowed, or whose board has gone.
    void GiveBack(const Transform& widget);
    void GiveBackAll();

private:
    struct Loan {
        Transform widget;
        Transform parent;
        int siblingIndex = 0;
        Vec2 localPosition;
        float scale = 1;
        float rotation = 0;
    };

    static void Restore(const Loan& loan);

    std::vector<Loan> loans;
    Subscription borrowerEnded;
};

} // namespace dishwave::gameplay
