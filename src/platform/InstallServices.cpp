/*
 * Fills the root container with the platform's services: device, backend, telemetry and sound.
 * Settings are loaded first, since they and the launch options decide which backend is bound. The
 * host decides which shell is used and whether a sound device is opened.
 */
#include "platform/InstallServices.h"

#include "platform/backend/BackendClient.h"
#include "platform/backend/HttpTransport.h"
#include "platform/backend/local/LocalBackend.h"
#include "platform/backend/local/LocalTransport.h"
#include "platform/device/DeviceId.h"
#include "platform/device/Files.h"
#include "platform/device/Folders.h"
#include "platform/device/IHaptics.h"
#include "platform/device/Launch.h"
#include "platform/device/Network.h"
#include "platform/device/Preferences.h"
#include "platform/device/Settings.h"
#include "platform/device/Shells.h"
#include "platform/di/Container.h"
#include "platform/sound/SoundSystem.h"
#include "platform/telemetry/AnalyticsClient.h"
#include "platform/telemetry/AttributionClient.h"
#include "platform/telemetry/CrashClient.h"
#include "platform/telemetry/PushClient.h"

#include <fmt/core.h>

namespace dishwave::inline platform {
namespace {

template <class T>
void BindCopy(Container& root, const T& value) {
    // The lambda holds its own copy, so the binding stays valid after the caller's value is gone,
    // as with the local settings in InstallServices.
    root.BindFactory<T>([value] { return std::make_shared<T>(value); });
}

void InstallDevice(Container& root, Host host) {
    root.Bind<Preferences>();
    root.Bind<DeviceId>().NonLazy();
    root.Bind<IHaptics, NoHaptics>();
    root.Bind<Network>();
    root.Bind<Http>();
    if (host == Host::Headless) {
        SkipDiskFlushes();
        root.Bind<IShell, LoggingShell>();
    } else {
        root.Bind<IShell, DesktopShell>();
    }
}

void InstallBackend(Container& root, const Settings& settings, const Launch& launch) {
    // A URL given at launch overrides the settings; an empty one leaves them in force.
    const std::string backend = launch.backendUrl.empty() ? settings.backend : launch.backendUrl;
    // Checked before anything of the backend is bound, so a bad value stops the installation with
    // the rule in its message.
    if (!Settings::IsBackend(backend)) {
        throw std::invalid_argument(fmt::format("The backend {}, not \"{}\".", Settings::backendRule, backend));
    }
    root.Bind<BackendClient>();
    if (backend == Settings::localBackend) {
        root.Bind<LocalBackend>().NonLazy();
        root.Bind<LocalTransport>();
        // Sends requests for the interface to the LocalTransport bound above, so both names lead
        // to the same binding.
        root.BindFromResolveGetter<IBackendTransport, LocalTransport>(root);
    } else {
        // The hosted keyword is replaced by the address from the settings; any other value that
        // passed the check is itself the address.
        const std::string url = backend == Settings::hostedBackend ? settings.hostedBackendUrl : backend;
        // The url is copied because it is a local, while root is held by reference and must
        // outlive the factory. Http is resolved only when the transport is made.
        root.BindFactory<IBackendTransport>(
            [&root, url] { return std::make_shared<HttpTransport>(root.Resolve<Http>(), url); });
    }
}

void InstallTelemetry(Container& root) {
    root.Bind<AnalyticsClient>();
    root.Bind<AttributionClient>();
    root.Bind<PushClient>();
    root.Bind<CrashClient>();
}

void InstallSound(Container& root, Host host) {
    const auto make = [&root, host] {
        auto sound = root.Create<SoundSystem>();
        // Other hosts still get a SoundSystem, so whoever resolves it needs no special case; it
        // just has no device opened here.
        if (host == Host::Window) {
            sound->OpenDevice();
        }
        return sound;
    };
    root.BindFactory<SoundSystem>(make).NonLazy();
}

} // namespace

void InstallServices(Container& root, const Folders& folders, Clock& clock, const Launch& launch, Host host) {
    const Settings settings = Settings::Load(folders);
    // Bound before the services below, some of which are NonLazy and so do not wait to be asked
    // for.
    BindCopy(root, folders);
    BindCopy(root, launch);
    BindCopy(root, settings);
    root.BindInstance(clock);

    InstallDevice(root, host);
    InstallBackend(root, settings, launch);
    InstallTelemetry(root);
    InstallSound(root, host);
}

} // namespace dishwave::inline platform
