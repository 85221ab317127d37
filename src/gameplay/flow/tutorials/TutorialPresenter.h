// The base of every tutorial's presenter. A tutorial's template has its route's name, and opens with a chime.
#pragma once

#include "navigation/interfaces/PopupPresenter.h"

namespace dishwave::gameplay {

template <class TView>
class TutorialPresenter : public navigation::PopupPresenter<TView> {
protected:
    [[nodiscard]] std::string PopupViewPrefabKey() const final { return this->CurrentWindowName(); }
    [[nodiscard]] std::string OpeningSoundName() const final { return audio::AudioNames::TutorialHint; }

    void CloseOn(Event<>& event) {
        this->Listen(event, [this] { this->Close(); });
    }
};

} // namespace dishwave::gameplay
