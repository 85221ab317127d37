/*
 * Finds the assets relative to the executable: for /opt/game/bin/play that is
 * /opt/game/share/dishwave.
 */
#include "platform/device/Folders.h"

namespace dishwave::inline platform {

std::filesystem::path ShippedAssets() {
    const auto prefix = std::filesystem::canonical("/proc/self/exe").parent_path().parent_path();
    return std::filesystem::weakly_canonical(prefix / "share/dishwave");
}

} // namespace dishwave::inline platform
