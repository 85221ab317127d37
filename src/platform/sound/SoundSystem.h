// The game's clips, sources and mixers. Until a device is open, and for good without one, all plays in silence.
#pragma once

#include "platform/sound/SoundSource.h"
#include "platform/tasks/Event.h"

#include <deque>
#include <future>
#include <map>
#include <optional>

namespace dishwave::inline platform {

class SoundDevice;
struct Folders;

enum class SoundGroup { Master, Music };

class SoundSystem : Listener {
public:
    explicit SoundSystem(const Folders& folders);
    ~SoundSystem();

    // Opens the loudspeakers in the background, so that the first frame does not wait for them.
    void OpenDevice();
    void UseDevice(std::unique_ptr<SoundDevice> opened);

    // "AudioFiles/general_tap" is assets/audio/general_tap.ogg. Null, with one warning, when there is no such clip.
    const SoundClip* LoadClip(const std::string& resourcePath);

    // Sources live as long as the system does.
    SoundSource& AddSource(SoundGroup group);
    [[nodiscard]] const std::deque<SoundSource>& Sources() const { return sources; }

    Mixer musicMixer;

private:
    void Sound();

    std::string folder;
    const Mixer masterMixer;
    std::map<std::string, std::optional<SoundClip>> clips;
    std::future<std::unique_ptr<SoundDevice>> opening;
    std::unique_ptr<SoundDevice> device;
    std::deque<SoundSource> sources;
};

} // namespace dishwave::inline platform
