// The two popups that send the player to a newer version of the game: one suggests it, the other insists.
#pragma once

#include "lobby/updates/UpgradeAppPopupView.h"
#include "navigation/interfaces/PopupPresenter.h"
#include "platform/device/IShell.h"

namespace dishwave::lobby {

// Holds all that the two popups share. A subclass supplies just the prefab and the answer to
// IsOptional.
class UpgradeAppPresenterBase : public navigation::PopupPresenter<UpgradeAppPopupView> {
public:
    explicit UpgradeAppPresenterBase(IShell& shell) : shell(shell) {}

private:
    [[nodiscard]] virtual bool IsOptional() const = 0;
    // Final, so a subclass can vary the popup through IsOptional but can't rewire its buttons or
    // lose the link.
    void AfterSpawn() final;
    void OpenLink() const;

    // Kept by reference, so the shell must outlive the presenter.
    IShell& shell;
};

class UpgradeAppPresenter final : public UpgradeAppPresenterBase {
public:
    using UpgradeAppPresenterBase::UpgradeAppPresenterBase;

private:
    [[nodiscard]] std::string PopupViewPrefabKey() const override { return "Popups/UpdateAppPopup"; }
    // Lets the base show the close button and listen to it; a false here would leave the link as
    // the popup's one wired button.
    [[nodiscard]] bool IsOptional() const override { return true; }
};

class ForceUpgradeAppPresenter final : public UpgradeAppPresenterBase {
public:
    using UpgradeAppPresenterBase::UpgradeAppPresenterBase;

private:
    [[nodiscard]] std::string PopupViewPrefabKey() const override { return "Popups/ForceUpdateAppPopup"; }
    [[nodiscard]] bool IsOptional() const override { return false; }
};

} // namespace dishwave::lobby
