// The monkey taps and drags without rhyme or reason, mostly on things that take a touch. Now and then it pulls the
// plug, puts the game away or resizes the window.
#include "driver/Driver.h"
#include "platform/device/Network.h"

#include <algorithm>

namespace dishwave::driver {
namespace {

constexpr Seconds longestPause = 0.8s;
constexpr Seconds longestAbsence = 20s;
constexpr float reach = 500;
constexpr int placesLookedAt = 24;
constexpr WindowSize windowSizes[] = {{540, 960}, {540, 1200}, {1280, 720}, {300, 400}};

class Ape {
public:
    explicit Ape(Driver& driver) : driver(driver), random(driver.GetRandom()), network(driver.Get<Network>()) {}

    void Play(Seconds duration) {
        struct Whim {
            void (Ape::*act)();
            double weight;
        };
        static constexpr Whim whims[] = {
            {&Ape::TapSomething, 45}, {&Ape::TapTwoAtOnce, 8}, {&Ape::TapAnywhere, 10}, {&Ape::DragSomething, 30},
            {&Ape::Unplug, 1},        {&Ape::PlugIn, 5},       {&Ape::PutAway, 0.5},    {&Ape::Resize, 0.5},
        };
        const bool wasOnline = network.isOn;
        const Seconds due = driver.GetClock().GameTime() + duration;
        while (driver.GetClock().GameTime() < due) {
            std::invoke(random.PickWeighted(whims, &Whim::weight)->act, this);
            driver.Wait(longestPause * random.Value() * random.Value());
        }
        network.isOn = wasOnline;
    }

private:
    Vec2 Anywhere() {
        const Vec2 size = driver.GetStage().Size();
        return {random.Range(0.0F, size.x), random.Range(0.0F, size.y)};
    }

    // Once seen, a small button is as likely as the backdrop.
    Vec2 Something() {
        std::vector<Transform> seen;
        std::vector<Vec2> places;
        for (int count = 0; count < placesLookedAt; ++count) {
            const Vec2 place = Anywhere();
            const Transform target = driver.GetStage().TouchTargetAt(place);
            if (std::ranges::find(seen, target) == seen.end()) {
                seen.push_back(target);
                places.push_back(place);
            }
        }
        return random.Pick(places);
    }

    void TapSomething() { driver.TapAt(Something()); }
    void TapAnywhere() { driver.TapAt(Anywhere()); }

    void TapTwoAtOnce() {
        const Vec2 first = Something();
        const Vec2 second = Something();
        driver.TapAt(first);
        driver.TapAt(second);
    }

    void DragSomething() {
        const Vec2 from = Something();
        driver.Drag(from, from + Vec2{random.Range(-1.0F, 1.0F), random.Range(-1.0F, 1.0F)} * reach);
    }

    void Unplug() { network.isOn = false; }
    void PlugIn() { network.isOn = true; }
    void Resize() { driver.Host().Resize(random.Pick(windowSizes)); }

    void PutAway() {
        driver.GetStage().ApplicationFocused(false);
        driver.GetStage().ApplicationPaused(true);
        driver.Host().Tick(longestAbsence * random.Value() * random.Value());
        driver.GetStage().ApplicationPaused(false);
        driver.GetStage().ApplicationFocused(true);
    }

    Driver& driver;
    Random& random;
    Network& network;
};

} // namespace

void Driver::Monkey(Seconds duration) {
    Ape(*this).Play(duration);
}

} // namespace dishwave::driver
