// Binds what the platform offers besides the screen. Each service is made on first use, and the `Folders`, `Clock`
// and `Launch` that they need are bound as well; the clock has to outlive the container.
//
//   device      Settings, Preferences, DeviceId, IHaptics, IShell, Network, Http
//   backend     BackendClient, IBackendTransport; LocalTransport and LocalBackend unless an address is given
//   telemetry   AnalyticsClient, AttributionClient, PushClient, CrashClient
//   sound       SoundSystem
#pragma once

namespace dishwave::inline platform {

class Clock;
class Container;
struct Folders;
struct Launch;

// A headless run makes no sound, opens nothing on the desktop, and does not wait for the disk.
enum class Host { Window, Headless };

// Throws a FileError for bad settings, and std::invalid_argument for a bad backend address.
void InstallServices(Container& root, const Folders& folders, Clock& clock, const Launch& launch, Host host);

} // namespace dishwave::inline platform
