#include "framework/HelpersGlobalInstaller.h"

#include "platform/host/FrameRate.h"

namespace dishwave::inline framework {

void HelpersGlobalInstaller::Install(Container& root, Container& /*module*/) const {
    // The host's setting is bound as an instance, so asking for it here makes nothing.
    root.Resolve<FrameRate>().SetTarget(targetFrameRate);
}

} // namespace dishwave::inline framework
