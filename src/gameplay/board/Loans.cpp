/*
 * Moves widgets under another parent for a while and later restores their parent, order and
 * placement. The first Borrow records where a widget stood, and GiveBack, GiveBackAll or the end
 * of the borrower's lifetime puts it back.
 */
#include "gameplay/board/Loans.h"

#include <algorithm>

namespace dishwave::gameplay {

Loans::Loans(const FlowOwner& borrower) : borrowerEnded(borrower.Lifetime().OnCancel([this] { GiveBackAll(); })) {}

void Loans::Borrow(const Transform& widget, const Transform& parent) {
    // A widget borrowed again keeps its first record; a second one would take the popup for its
    // home.
    if (std::ranges::find(loans, widget, &Loan::widget) == loans.end()) {
        loans.push_back({widget, widget.Parent(), widget.SiblingIndex(), widget.LocalPosition(), widget.Scale(),
                         widget.Rotation()});
    }
    widget.SetParent(parent);
}

void Loans::GiveBack(const Transform& widget) {
    if (const auto loan = std::ranges::find(loans, widget, &Loan::widget); loan != loans.end()) {
        Restore(*loan);
        loans.erase(loan);
    }
}

void Loans::GiveBackAll() {
    // Last first, so that each finds its siblings as it left them.
    for (; !loans.empty(); loans.pop_back()) {
        Restore(loans.back());
    }
}

void Loans::Restore(const Loan& loan) {
    if (!loan.widget || !loan.parent) {
        return;
    }
    loan.widget.SetParent(loan.parent, Keeping::LocalPlacement);
    // The index counts among the children of the current parent, so it can be set only after the
    // move back.
    loan.widget.SetSiblingIndex(loan.siblingIndex);
    loan.widget.SetLocalPosition(loan.localPosition);
    loan.widget.SetScale(loan.scale);
    loan.widget.SetRotation(loan.rotation);
}

} // namespace dishwave::gameplay
