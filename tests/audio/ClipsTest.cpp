/*
 * Decodes the shipped clips and checks the samples themselves: loudness, length and a smooth loop.
 * The last test goes one step further and renders through a SoundDevice, where it changes the
 * source and the mixer and measures the peak of what comes out. Most checks rest on Peak, the
 * largest distance from zero in a run of samples.
 */
#include "audio/interfaces/AudioNames.h"
#include "platform/device/Files.h"
#include "platform/device/Folders.h"
#include "platform/sound/SoundDevice.h"
#include "platform/sound/SoundSystem.h"
#include "support/LoopTest.h"

namespace dishwave::test {
namespace {

using Samples = std::vector<std::int16_t>;

// Works in int because the lowest sample, -32768, has no positive counterpart in 16 bits: its peak
// is 32768. The samples must not be empty, since minmax needs at least one element.
int Peak(const Samples& samples) {
    const auto [least, most] = std::ranges::minmax(samples);
    return std::max<int>(-least, most);
}

// Read from the header itself, so that a name added there cannot be forgotten here.
std::vector<std::string> AllAudioNames() {
    const std::string header = ReadFile(ShippedAssets().parent_path() / "src/audio/interfaces/AudioNames.h").value();
    std::vector<std::string> names;
    // Each search starts one character after the last match, and a name runs up to its closing
    // quote.
    for (std::size_t at = 0; (at = header.find("AudioFiles/", at + 1)) != std::string::npos;) {
        names.push_back(header.substr(at, header.find('"', at) - at));
    }
    return names;
}

class ClipsTest : public LoopTest {
protected:
    SoundSystem sound{{.assets = ShippedAssets()}};
};

TEST_F(ClipsTest, EveryNameDecodesAndIsNeitherSilentNorClipped) {
    const auto names = AllAudioNames();
    // Without this an empty list would let the loop below pass with nothing checked.
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        const SoundClip* clip = sound.LoadClip(name);
        ASSERT_NE(clip, nullptr) << name;
        const int peak = Peak(SoundDecoder(clip->file).Read(clip->length));
        // The lower bound is 32767 / 50 = 655, and a peak of 32767 or more counts as clipped.
        EXPECT_GT(peak, INT16_MAX / 50) << name;
        EXPECT_LT(peak, INT16_MAX) << name;
    }
}

TEST_F(ClipsTest, TheMusicIsLongAndLoopsWithoutAClick) {
    for (const auto* name : {audio::AudioNames::LobbyMusic, audio::AudioNames::LevelMusic}) {
        const SoundClip& clip = *sound.LoadClip(name);
        EXPECT_GE(clip.length, 30s) << name;

        SoundDecoder decoder(clip.file);
        const Samples samples = decoder.Read(clip.length);
        decoder.Rewind();
        EXPECT_TRUE(std::ranges::equal(decoder.Read(clip.length), samples)) << name;

        // The step across the seam is no larger than those just around it.
        const int channels = decoder.Channels();
        // A hundredth of a second in interleaved samples: at 44100 Hz in stereo, 441 * 2 = 882.
        const int around = decoder.Rate() / 100 * channels;
        const auto stepInto = [&](int index) {
            // Places wrap around the ends, so of 1000 samples place -1 is number 999, the last
            // one.
            const auto at = [&](int place) { return samples[(samples.size() + place) % samples.size()]; };
            // Going back by the number of channels compares a sample with the one before it in the
            // same channel.
            return std::abs(at(index) - at(index - channels));
        };
        int seam = 0;
        int nearby = 0;
        for (int index = -around; index < around; ++index) {
            // With two channels, indices 0 and 1 are the steps from the last frame into the first,
            // which is the seam.
            int& largest = index >= 0 && index < channels ? seam : nearby;
            largest = std::max(largest, stepInto(index));
        }
        EXPECT_LE(seam, nearby) << name;
    }
}

TEST_F(ClipsTest, TheDeviceLoopsPausesMixesAndOutlastsAStall) {
    auto opened = SoundDevice::OpenForRendering();
    ASSERT_NE(opened, nullptr);
    // The reference is taken before the next statement moves the device into the sound system,
    // because the test goes on rendering from it.
    SoundDevice& device = *opened;
    sound.UseDevice(std::move(opened));
    // The loudest moment of the next few seconds, once the last change has settled.
    const auto listen = [&] {
        int peak = 0;
        // The five negative frames give half a second to settle and their peaks are dropped. The
        // other 40 are measured, which makes 4 seconds.
        for (int frame = -5; frame < 40; ++frame) {
            loop.Tick(0.1s);
            const int heard = Peak(device.Render(0.1s));
            peak = frame < 0 ? 0 : std::max(peak, heard);
        }
        return peak;
    };
    constexpr int dither = 2;

    SoundSource& source = sound.AddSource(SoundGroup::Music);
    source.isLooping = true;
    source.Play(*sound.LoadClip(audio::AudioNames::RecipeComplete));
    const int full = listen();
    EXPECT_GT(full, INT16_MAX / 50);

    source.Pause();
    EXPECT_LE(listen(), dither);
    source.Resume();
    sound.musicMixer.volume = -20;
    // A change of -20 dB divides the amplitude by ten, so a peak of 20000 should become 2000, give
    // or take 200.
    EXPECT_NEAR(listen(), full / 10.0, full / 100.0);

    sound.musicMixer = {.pitch = 1.4F, .tone = 1 / 1.4F};
    // The stall: five seconds are rendered without a tick of the loop, and the source must still
    // be heard afterwards.
    device.Render(5s);
    EXPECT_GT(listen(), full / 10);

    source.isLooping = false;
    // Called only for the time it takes, so that the clip can run to its end.
    listen();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_LE(listen(), dither);
}

} // namespace
} // namespace dishwave::test
