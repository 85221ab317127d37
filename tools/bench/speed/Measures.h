// The parts of ./dev bench speed. Each prints its figures beside their goals.
#pragma once

#include "driver/Driver.h"

namespace dishwave::bench {

void MeasureStart();
void MeasureBoard();
void MeasureLongLevel();
void MeasureLobby();
void MeasureJourney();
void MeasureCampaign();

// The game in a real window, saying when it has drawn, and then, if asked, the longest frame in which the store opens
// for the first time once the lobby has settled. MeasureStart runs it as a child.
void RunWindowedGame(const std::filesystem::path& dataFolder, bool opensStore = false);

using Milliseconds = std::chrono::duration<double, std::milli>;
using Stopwatch = std::chrono::steady_clock;

void Report(std::string_view what, double figure, std::string_view unit, std::string_view goal = {});
double Percentile(std::vector<double> samples, double share);
// Of a process, by its number or "self".
double ResidentMegabytes(const std::string& process);

// Draws every frame that needs it, as a window would, and keeps what each one cost.
class FrameMeter : Listener {
public:
    explicit FrameMeter(driver::Driver& game);

    // In milliseconds, the driver's own work between two frames included.
    std::vector<double> logic;
    std::vector<double> whole;
    int drawn = 0;

private:
    Stopwatch::time_point frameStart = Stopwatch::now();
};

} // namespace dishwave::bench
