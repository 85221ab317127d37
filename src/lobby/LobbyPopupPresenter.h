// The base of a popup that counts as closed only when its closing motion is over.
#pragma once

#include "navigation/interfaces/PopupPresenter.h"

namespace dishwave::lobby {

template <class TView, class TEntity = void>
class LobbyPopupPresenter : public navigation::PopupPresenter<TView, TEntity> {
protected:
    Task<> OnClose() override {
        if (this->popupView) {
            co_await this->popupView->PlayClosing();
        }
        co_await navigation::PopupPresenterBase::OnClose();
    }
};

} // namespace dishwave::lobby
