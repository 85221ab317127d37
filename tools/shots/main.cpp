// Saves a picture of every template, and of every screen that the scripts in tours/ visit.
//
//   dishwave-shots DIR [PART_OF_A_NAME]

#include "driver/Script.h"
#include "driver/Templates.h"
#include "platform/log/Log.h"

#include <algorithm>
#include <fstream>

namespace {

using namespace dishwave;
namespace fs = std::filesystem;

void ShootTemplates(const fs::path& folder, const std::string& filter) {
    driver::Driver game({.startsGame = false});
    fs::create_directories(folder);
    for (std::string path : driver::TemplatePaths()) {
        if (path.find(filter) != std::string::npos) {
            const Transform object = driver::ShowTemplate(game, path);
            std::ranges::replace(path, '/', '-');
            game.Shot(folder / (path + ".png"));
            object.Destroy();
        }
    }
}

// A tour is a new player's first start. Its first line may give the launch link: "# dishwave://...".
void TakeTour(const fs::path& file, const fs::path& folder) {
    std::ifstream stream(file);
    const std::string script(std::istreambuf_iterator(stream), {});
    const std::string link = script.starts_with("# dishwave:") ? script.substr(2, script.find('\n') - 2) : "";
    driver::Driver game({.launch = {.link = link}});
    driver::RunScript(game, script, folder);
    game.CheckExpectedErrors();
}

} // namespace

int main(int argc, char** argv) {
    // An option such as --help is no folder to fill with shots.
    if ((argc != 2 && argc != 3) || argv[1][0] == '-') {
        fmt::print(stderr, "Usage: ./dev shots DIR [PART_OF_A_NAME]\n");
        return EXIT_FAILURE;
    }
    const fs::path folder = argv[1];
    const std::string filter = argc == 3 ? argv[2] : "";
    Log::SetConsoleLevel(Log::Level::Warning);
    try {
        ShootTemplates(folder / "templates", filter);
        for (const auto& entry : fs::directory_iterator(DISHWAVE_TOURS)) {
            const fs::path& tour = entry.path();
            if (tour.stem().string().find(filter) != std::string::npos) {
                fmt::print("Touring: {}\n", tour.stem().string());
                TakeTour(tour, folder);
            }
        }
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
