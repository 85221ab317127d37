/*
 * Writes the support panel's texts and turns the popup's switches and buttons into events. The
 * toggles themselves hold the settings, from SetUpLastState until the close button sends all three
 * together.
 */
#include "lobby/settings/SettingsPopupView.h"

#include "platform/scene/RichText.h"

namespace dishwave::lobby {

namespace {

// Escapes the text but not the style's name, so characters in the text aren't read as markup.
std::string Styled(const std::string& style, const std::string& text) {
    return "<style=" + style + ">" + RichText::Escape(text) + "</style>";
}

} // namespace

void SettingsSupportPanel::OnStarted() {
    appVersionText.SetPlainText("Version: " + launch.version);
    UpdateUserTextInfo("(tap to copy)");
}

void SettingsSupportPanel::OnPointerClick(const PointerEvent& /*event*/) {
    shell.CopyToClipboard(userId);
    UpdateUserTextInfo(Styled(copiedTextStyle, "copied"));
}

// The postFix goes in as markup, so a caller must style and escape it beforehand. The spaces
// around the id belong to the label alone: OnPointerClick copies the bare id.
void SettingsSupportPanel::UpdateUserTextInfo(const std::string& postFix) const {
    userInfoText.SetText("User ID: " + Styled(userIdTextStyle, " " + userId + " ") + " " + postFix + " ");
}

void SettingsPopupView::OnCreated() {
    Listen(musicToggle.Toggled(), [this] { OnMusicChangedEvent(musicToggle.IsOn()); });
    Listen(soundToggle.Toggled(), [this] { OnSoundChangedEvent(soundToggle.IsOn()); });
    Listen(hapticToggle.Toggled(), [this] { OnHapticChangedEvent(hapticToggle.IsOn()); });
    Listen(closeButton.Clicked(), [this] {
        OnCloseClicked(
            {.isMusicOn = musicToggle.IsOn(), .isSoundsOn = soundToggle.IsOn(), .isHapticOn = hapticToggle.IsOn()});
    });
    Forward(supportButton.Clicked(), OnSupportClicked);
    // Hides only the switch. The toggle still holds the saved haptic choice, which the close
    // button sends back with the others.
    hapticPanel.SetActive(haptics.IsSupported());
}

void SettingsPopupView::SetUpLastState(const player::SettingsData& settingsData) const {
    musicToggle.SetOn(settingsData.isMusicOn);
    soundToggle.SetOn(settingsData.isSoundsOn);
    hapticToggle.SetOn(settingsData.isHapticOn);
}

} // namespace dishwave::lobby
