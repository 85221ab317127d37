/*
 * Walks the shipped templates folder for the paths of its .qml files, and puts one template at a
 * time on a driver's stage.
 */
#include "driver/Templates.h"

#include <algorithm>

namespace dishwave::driver {

std::vector<std::string> TemplatePaths() {
    const std::filesystem::path root = ShippedAssets() / "templates";
    std::vector<std::string> paths;
    for (std::filesystem::recursive_directory_iterator entry(root); entry != end(entry); ++entry) {
        const std::filesystem::path& file = entry->path();
        if (file.filename() == "Kit" || file.filename() == "Parts") {
            // Cancels only the descent into this folder; the walk goes on with its siblings.
            entry.disable_recursion_pending();
        } else if (file.extension() == ".qml") {
            // The path is relative and has no extension: Shop/Card.qml under the root becomes
            // Shop/Card.
            paths.push_back(file.lexically_relative(root).replace_extension());
        }
    }
    // A directory walk has no defined order, so sorting keeps the list the same from run to run.
    std::ranges::sort(paths);
    return paths;
}

Transform ShowTemplate(Driver& driver, const std::string& path) {
    constexpr Seconds openingMotion = 1s;
    Stage& stage = driver.GetStage();
    Transform object = stage.LoadTemplate(path).Instantiate(stage.Canvas());
    driver.Wait(openingMotion);
    return object;
}

} // namespace dishwave::driver
