// Plays every score of the game into a folder, one Ogg Vorbis file for each.
//
//   dishwave-synth OUT_DIR

#include "Mixer.h"
#include "OggFile.h"
#include "scores/Effects.h"
#include "scores/Music.h"

#include <iostream>
#include <stdexcept>

namespace dishwave::synth {
namespace {

// Works for any score type that has a string name and a Mix overload. Both calls share one folder,
// so names must differ across effects and songs.
template <typename Score>
void Record(const std::vector<Score>& scores, const std::filesystem::path& folder) {
    for (const Score& score : scores) {
        try {
            WriteOggFile(folder / (score.name + ".ogg"), Mix(score));
        } catch (const std::exception& error) {
            // The first failure ends the run, and the message gains the score's name.
            throw std::runtime_error("Cannot record " + score.name + ": " + error.what());
        }
    }
}

} // namespace
} // namespace dishwave::synth

int main(int argc, char** argv) {
    using namespace dishwave::synth;

    // The count is tested first, since argv[1] is null without arguments. A leading dash, as in
    // --help, never becomes a folder name.
    if (argc != 2 || argv[1][0] == '-') {
        std::cerr << "Usage: dishwave-synth OUT_DIR\n";
        return 2;
    }
    try {
        const std::filesystem::path folder = argv[1];
        // Creates missing parents too, and accepts a folder that already exists.
        std::filesystem::create_directories(folder);
        Record(Effects(), folder);
        Record(Songs(), folder);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
    return 0;
}
