/*
 * Puts an AudioManager on top of a SoundSystem with the shipped clips and judges it by the volumes
 * of the sources that play a given clip. The stub profile decides whether the settings count as
 * loaded and what they say. Each test makes its requests, moves time on with Tick or Pass and then
 * compares volumes, so the order of requests and waits is part of what is tested.
 */
#include "audio/AudioManager.h"

#include "platform/device/Folders.h"
#include "support/LoopTest.h"

namespace dishwave::test {
namespace {

using namespace audio;
using namespace player;

// A profile that has nothing but settings, and is loaded when the test says so.
struct SettingsProfile final : IUserProfile {
    Event<BackendErrorCode>& OnAuthFailed() override { return authFailed; }
    Task<> Initialize() override { co_return; }
    bool Inited() const override { return isLoaded; }
    std::string UserId() const override { return {}; }
    bool IsTestUser() const override { return false; }
    GenericData GetGenericData() const override { return {}; }
    CachedRewards GetCachedRewards() const override { return {}; }
    WorldProgression GetWorldProgression() const override { return {}; }
    SettingsData GetSettingsData() const override { return settings; }
    TutorialProgress GetTutorialProgress() const override { return {}; }
    NotificationData GetNotificationData() const override { return {}; }
    void SetGenericData(const GenericData&) override {}
    void SetCachedRewards(const CachedRewards&) override {}
    void SetWorldProgression(const WorldProgression&) override {}
    void SetSettingsData(const SettingsData&) override {}
    void SetTutorialProgress(const TutorialProgress&) override {}
    void SetNotificationData(const NotificationData&) override {}

    Event<BackendErrorCode> authFailed;
    // True by default, so that only a test about loading has to touch it.
    bool isLoaded = true;
    SettingsData settings;
};

class AudioManagerTest : public LoopTest {
protected:
    using Volumes = std::vector<float>;

    // Those of the sources that are playing the clip, to two decimals.
    Volumes Playing(const std::string& name) {
        Volumes volumes;
        for (const SoundSource& source : sound.Sources()) {
            // The clips are compared by address, which relies on LoadClip giving the same pointer
            // for the same name.
            if (source.IsPlaying() && source.Clip() == sound.LoadClip(name)) {
                // Rounding allows an exact comparison with a literal: 0.8512 becomes 85 / 100,
                // which equals 0.85F.
                volumes.push_back(std::round(source.volume * 100) / 100);
            }
        }
        return volumes;
    }

    SettingsProfile profile;
    SoundSystem sound{{.assets = ShippedAssets()}};
    // Declared last because it is built from the two members above, and members are destroyed in
    // reverse order.
    AudioManager manager{profile, sound};
};

TEST_F(AudioManagerTest, AllIsSilentUntilTheSettingsAreKnownAndThenFollowsThem) {
    profile.isLoaded = false;
    profile.settings.isMusicOn = false;
    manager.PlayMusic(AudioNames::LobbyMusic);
    manager.PlaySound(AudioNames::JackpotWin);
    loop.Tick();
    // One source that plays at volume 0, unlike the empty Volumes{} further down, which means that
    // no source plays the clip.
    EXPECT_EQ(Playing(AudioNames::JackpotWin), Volumes{0});

    profile.isLoaded = true;
    loop.Tick();
    EXPECT_EQ(Playing(AudioNames::JackpotWin), Volumes{1});
    EXPECT_EQ(Playing(AudioNames::LobbyMusic), Volumes{});
    manager.ToggleMusicSettings(true);
    Pass(200s);
    EXPECT_EQ(Playing(AudioNames::LobbyMusic), Volumes{0.85F});
}

TEST_F(AudioManagerTest, OverlappingSoundsGetSourcesThatAreUsedAgain) {
    const std::size_t musicSources = sound.Sources().size();
    for (int round = 0; round < 2; ++round) {
        for (const auto* name : {AudioNames::Swipe, AudioNames::Swipe, "AudioFiles/none", AudioNames::GeneralTap}) {
            manager.PlaySound(name);
        }
        // Four requests need three sources: one for each overlapping swipe and one for the tap,
        // while the unknown name takes none. The second round ends with the same count, so the
        // sources were used again.
        EXPECT_EQ(sound.Sources().size(), musicSources + 3);
        Pass(2s);
    }
}

TEST_F(AudioManagerTest, TracksFadeIntoEachOtherHoweverQuicklyTheyChange) {
    manager.PlayMusic(AudioNames::LevelMusic);
    manager.SetMusicVolume(manager.MinMusicVolumeLevel());
    Pass(1.1s);
    EXPECT_EQ(Playing(AudioNames::LevelMusic), Volumes{0.4F});

    manager.PlayMusic(AudioNames::LobbyMusic);
    Pass(0.5s);
    // Here at(0) throws if the clip is not playing, so both tracks must be heard in the middle of
    // the fade.
    EXPECT_LT(Playing(AudioNames::LevelMusic).at(0), 0.4F);
    EXPECT_GT(Playing(AudioNames::LobbyMusic).at(0), 0.4F);

    // Turns back while the last fade is still under way. The track returns at 0.85, so the lowered
    // volume from the start does not stick to it.
    manager.PlayMusic(AudioNames::LevelMusic);
    Pass(1.1s);
    EXPECT_EQ(Playing(AudioNames::LevelMusic), Volumes{0.85F});
    EXPECT_EQ(Playing(AudioNames::LobbyMusic), Volumes{});
}

} // namespace
} // namespace dishwave::test
