// Says that something went wrong, and offers to write to support. Its answer is always "do not retry".
#pragma once

#include "navigation/interfaces/PopupPresenter.h"
#include "services/errors/ErrorPopupView.h"
#include "services/interfaces/SupportMail.h"

namespace dishwave::services {

class ErrorPopupPresenter final : public navigation::PopupPresenter<ErrorPopupView> {
public:
    explicit ErrorPopupPresenter(const SupportMail& supportMail) : supportMail(supportMail) {}

private:
    [[nodiscard]] std::string PopupViewPrefabKey() const override { return "Popups/ErrorOopsPopup"; }
    void AfterSpawn() override;

    const SupportMail& supportMail;
};

} // namespace dishwave::services
