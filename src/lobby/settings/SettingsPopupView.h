// The switches for music, sounds and haptics, and what a player needs in order to write to support.
#pragma once

#include "navigation/interfaces/PopupView.h"
#include "platform/device/IHaptics.h"
#include "platform/device/IShell.h"
#include "platform/device/Launch.h"
#include "player/interfaces/ProfileRecords.h"

namespace dishwave::lobby {

// The game's version, and the player's id, which a tap copies.
class SettingsSupportPanel final : public View {
public:
    SettingsSupportPanel(IShell& shell, const Launch& launch) : shell(shell), launch(launch) {}

    // Only stores the id. The label is written when the panel starts and on a tap, so the id must
    // be set before the start to appear in the first text.
    void SetUpUserId(std::string id) { userId = std::move(id); }

private:
    void OnStarted() override;
    void OnPointerClick(const PointerEvent& event) override;
    void UpdateUserTextInfo(const std::string& postFix) const;

    // Held by reference, like launch, so both must outlive the panel.
    IShell& shell;
    const Launch& launch;
    Label userInfoText = Field("userInfoText");
    Label appVersionText = Field("appVersionText");
    std::string userIdTextStyle = Field("userIdTextStyle");
    std::string copiedTextStyle = Field("copiedTextStyle");
    std::string userId;
};

// Reports what the player does and applies none of it: SettingsPopupPresenter listens to these
// events and acts on them.
class SettingsPopupView final : public navigation::PopupView {
public:
    explicit SettingsPopupView(const IHaptics& haptics) : haptics(haptics) {}

    Event<bool> OnMusicChangedEvent;
    Event<bool> OnSoundChangedEvent;
    Event<bool> OnHapticChangedEvent;
    // Carries the state of all three switches at the moment of closing. The data lives only as
    // long as the call, so a listener that needs it later must copy it.
    Event<const player::SettingsData&> OnCloseClicked;
    Event<> OnSupportClicked;

    void SetUpLastState(const player::SettingsData& settingsData) const;
    void SetUserId(const std::string& userId) const { settingsSupport->SetUpUserId(userId); }

private:
    void OnCreated() override;

    // Asked only whether the device supports haptics; switching them is left to the presenter.
    const IHaptics& haptics;
    Button closeButton = Field("closeButton");
    Button supportButton = Field("supportButton");
    Toggle musicToggle = Field("musicToggle");
    Toggle soundToggle = Field("soundToggle");
    Toggle hapticToggle = Field("hapticToggle");
    Transform hapticPanel = Field("hapticPanel");
    ViewRef<SettingsSupportPanel> settingsSupport = Field("settingsSupport");
};

} // namespace dishwave::lobby
