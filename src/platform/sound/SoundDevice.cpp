/*
 * Plays sounds through OpenAL, or renders them into memory with a loopback device. A device makes
 * its context current, and a Voice, whose calls act on that context, must be made after it and go
 * before it. Each Update of a voice sets its controls, takes back the buffers that have been
 * heard, decodes one piece into a free one and keeps the source playing. Pitch alters the speed as
 * well, while tone goes through an effect that leaves it alone.
 */
#include "platform/sound/SoundDevice.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>
#include <AL/efx.h>

#include <cmath>

namespace dishwave::inline platform {
namespace {

int Property(ALuint source, ALenum property) {
    ALint value = 0;
    alGetSourcei(source, property, &value);
    return value;
}

} // namespace

std::unique_ptr<SoundDevice> SoundDevice::Open() {
    // The clips are mixed already, and are not to be placed around the listener's head.
    constexpr std::array attributes = {ALC_HRTF_SOFT, ALC_FALSE, ALC_MAX_AUXILIARY_SENDS, 1, 0};
    return Adopt(alcOpenDevice(nullptr), attributes.data());
}

std::unique_ptr<SoundDevice> SoundDevice::OpenForRendering() {
    constexpr std::array attributes = {ALC_FORMAT_CHANNELS_SOFT,
                                       ALC_STEREO_SOFT,
                                       ALC_FORMAT_TYPE_SOFT,
                                       ALC_SHORT_SOFT,
                                       ALC_FREQUENCY,
                                       renderingRate,
                                       0};
    return Adopt(alcLoopbackOpenDeviceSOFT(nullptr), attributes.data());
}

std::unique_ptr<SoundDevice> SoundDevice::Adopt(ALCdevice* opened, const int* attributes) {
    if (opened == nullptr) {
        return nullptr;
    }
    // Owned from here on, so that a failure below closes the device, and the context if there is
    // one.
    std::unique_ptr<SoundDevice> adopted(new SoundDevice());
    adopted->device = opened;
    adopted->context = alcCreateContext(opened, attributes);
    if (adopted->context == nullptr || alcMakeContextCurrent(adopted->context) == ALC_FALSE) {
        return nullptr;
    }
    return adopted;
}

SoundDevice::~SoundDevice() {
    if (context != nullptr) {
        // A context must not be current when it is destroyed, and must be gone before its device
        // is closed.
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context);
    }
    alcCloseDevice(device);
}

std::vector<std::int16_t> SoundDevice::Render(Seconds duration) {
    const auto frames = static_cast<int>(std::lround(duration.count() * renderingRate));
    // Two samples a frame, to match the stereo 16-bit format that OpenForRendering asks for; only
    // a loopback device can be rendered from.
    std::vector<std::int16_t> samples(2 * static_cast<std::size_t>(frames));
    alcRenderSamplesSOFT(device, samples.data(), frames);
    return samples;
}

Voice::Voice(const std::string& file) : decoder(file) {
    alGenSources(1, &source);
    alGenBuffers(pieces, buffers.data());
    alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    idleBuffers.assign(buffers.begin(), buffers.end());
}

Voice::~Voice() {
    // The source goes first: OpenAL refuses to delete buffers that are still queued on it, or an
    // effect slot that it still sends to.
    alDeleteSources(1, &source);
    alDeleteBuffers(pieces, buffers.data());
    if (toneSlot != 0) {
        alDeleteAuxiliaryEffectSlots(1, &toneSlot);
    }
}

bool Voice::Update(const Controls& controls) {
    alSourcef(source, AL_GAIN, controls.gain);
    alSourcef(source, AL_PITCH, controls.pitch);
    if (controls.tone != tone) {
        ShiftTone(controls.tone);
    }
    // Asked before feeding: a source that stops in between would otherwise repeat its last piece.
    const bool isSounding = Property(source, AL_SOURCE_STATE) == AL_PLAYING;
    Feed(controls.isLooping);
    if (controls.isPaused) {
        alSourcePause(source);
    } else if (!isSounding) {
        // The start, the end of a pause, or a stall that ran it dry.
        alSourcePlay(source);
    }
    // False once every buffer is idle: all that was queued has been heard and the decoder gave
    // nothing more.
    return idleBuffers.size() < pieces;
}

// One piece a frame at most, so that no frame pays for much decoding.
void Voice::Feed(bool isLooping) {
    for (int heard = Property(source, AL_BUFFERS_PROCESSED); heard > 0; --heard) {
        // OpenAL writes the name of the freed buffer straight into the new entry.
        alSourceUnqueueBuffers(source, 1, &idleBuffers.emplace_back());
    }
    if (idleBuffers.empty()) {
        return;
    }
    auto samples = decoder.Read(pieceLength);
    // The last piece before the end may be short and is queued as it is; the read after it comes
    // back empty, and that one starts the loop over.
    if (samples.empty() && isLooping) {
        decoder.Rewind();
        samples = decoder.Read(pieceLength);
    }
    // With nothing to queue the buffer stays idle, which is how Update learns of the end.
    if (!samples.empty()) {
        alBufferData(idleBuffers.back(), decoder.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16,
                     samples.data(), static_cast<ALsizei>(samples.size() * sizeof(samples[0])), decoder.Rate());
        alSourceQueueBuffers(source, 1, &idleBuffers.back());
        idleBuffers.pop_back();
    }
}

// A shifted voice is heard through the pitch shifter alone. That reaches an octave either way.
void Voice::ShiftTone(float newTone) {
    constexpr float octave = 12;
    constexpr float centsPerSemitone = 100;
    tone = newTone;
    const bool isShifted = tone != 1;
    // A tone of 1.2 gives 12 * log2(1.2), about 3.16 semitones: 3 coarse and 15 cents fine. A tone
    // of 4 would be 24 and is held at 12.
    const float semitones = std::clamp(octave * std::log2(tone), -octave, octave);
    // Made at the first change of tone and kept for later ones, so a voice that is never shifted
    // needs no slot.
    if (toneSlot == 0) {
        alGenAuxiliaryEffectSlots(1, &toneSlot);
    }

    ALuint shifter = 0;
    alGenEffects(1, &shifter);
    alEffecti(shifter, AL_EFFECT_TYPE, AL_EFFECT_PITCH_SHIFTER);
    alEffecti(shifter, AL_PITCH_SHIFTER_COARSE_TUNE, static_cast<ALint>(std::round(semitones)));
    alEffecti(shifter, AL_PITCH_SHIFTER_FINE_TUNE,
              static_cast<ALint>((semitones - std::round(semitones)) * centsPerSemitone));
    alAuxiliaryEffectSloti(toneSlot, AL_EFFECTSLOT_EFFECT, static_cast<ALint>(shifter));
    // The slot has copied the effect's settings, so the effect itself can go. To change them, it
    // has to be loaded again.
    alDeleteEffects(1, &shifter);
    // Slot 0 disconnects the send, so an unshifted voice is heard directly alone.
    alSource3i(source, AL_AUXILIARY_SEND_FILTER, static_cast<ALint>(isShifted ? toneSlot : 0), 0, AL_FILTER_NULL);

    ALuint direct = 0;
    alGenFilters(1, &direct);
    alFilteri(direct, AL_FILTER_TYPE, AL_FILTER_LOWPASS);
    // The low-pass filter serves as a volume control here: a gain of 0 silences the unshifted
    // sound, which would otherwise be heard along with the shifted one, and 1 brings it back.
    alFilterf(direct, AL_LOWPASS_GAIN, isShifted ? 0.0F : 1.0F);
    alSourcei(source, AL_DIRECT_FILTER, static_cast<ALint>(direct));
    alDeleteFilters(1, &direct);
}

} // namespace dishwave::inline platform
