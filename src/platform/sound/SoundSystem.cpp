/*
 * Ties the sources to the frame loop: their positions move at Starting, and their voices are
 * served at Ending once there is a device. The device opens on another thread, and its result is
 * collected at an Ending. Clips are looked up once per path and remembered, failures included.
 */
#include "platform/sound/SoundSystem.h"

#include "platform/device/Files.h"
#include "platform/device/Folders.h"
#include "platform/log/Log.h"
#include "platform/sound/SoundDevice.h"
#include "platform/tasks/FrameLoop.h"

namespace dishwave::inline platform {

SoundSystem::SoundSystem(const Folders& folders) : folder(folders.assets / "audio") {
    // Throws if this thread has no frame loop yet.
    FrameLoop& loop = FrameLoop::Current();
    Listen(loop.Starting, [this, &clock = loop.GetClock()] {
        for (SoundSource& source : sources) {
            source.Advance(clock.DeltaTime());
        }
    });
    Listen(loop.Ending, [this] { Sound(); });
}

// Members go in reverse order of declaration, so the sources and their voices are gone before the
// device, which no voice may outlive.
SoundSystem::~SoundSystem() = default;

void SoundSystem::OpenDevice() {
    opening = std::async(std::launch::async, &SoundDevice::Open);
}

void SoundSystem::UseDevice(std::unique_ptr<SoundDevice> opened) {
    device = std::move(opened);
    if (!device) {
        Log::Warning("There is no sound device, so the game plays in silence.");
    }
}

const SoundClip* SoundSystem::LoadClip(const std::string& resourcePath) {
    constexpr std::string_view prefix = "AudioFiles/";
    // A failed load leaves its empty entry behind, so later calls return null without a new
    // warning. Map entries do not move, so pointers handed out stay good as clips are added.
    const auto [place, isNew] = clips.try_emplace(resourcePath);
    auto& clip = place->second;
    if (isNew && !resourcePath.starts_with(prefix)) {
        Log::Warning("{} is not the path of a sound.", resourcePath);
    } else if (isNew) {
        try {
            const std::string file = fmt::format("{}/{}.ogg", folder, resourcePath.substr(prefix.size()));
            clip = SoundClip{file, SoundDecoder(file).Length()};
        } catch (const FileError& error) {
            Log::Warning("{}", error.what());
        }
    }
    return clip ? &*clip : nullptr;
}

SoundSource& SoundSystem::AddSource(SoundGroup group) {
    // A deque that grows at its end leaves its elements in place, so earlier references stay
    // valid.
    return sources.emplace_back(group == SoundGroup::Music ? musicMixer : masterMixer);
}

void SoundSystem::Sound() {
    // Waiting for zero seconds only asks, so the frame is not held up. After get the future is no
    // longer valid, and the device is taken once.
    if (opening.valid() && opening.wait_for(0s) == std::future_status::ready) {
        UseDevice(opening.get());
    }
    if (device) {
        for (SoundSource& source : sources) {
            source.Sound();
        }
    }
}

} // namespace dishwave::inline platform
