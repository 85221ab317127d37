// The monkey taps and drags without rhyme or reason, mostly on things that take a touch. Now and then it pulls the
// plug, puts the game away or resizes the window.
#include "driver/Driver.h"
#include "platform/device/Network.h"

#include <algorithm>
#include <array>

namespace dishwave::driver {
namespace {

constexpr Seconds longestPause = 0.8s;
constexpr Seconds longestAbsence = 20s;
constexpr float reach = 500;
constexpr int placesLookedAt = 24;
constexpr WindowSize windowSizes[] = {{540, 960}, {540, 1200}, {1280, 720}, {300, 400}};
// Without these it would spend its life in the store, which is easy to enter and has one small way out.
constexpr const char* waysOn[] = {"closeButton",   "playButton",        "okButton",   "continueButton", "submitButton",
                                  "upgradeButton", "autoUpgradeButton", "backButton", "mapWorldsButton"};

class Ape {
public:
    explicit Ape(Driver& driver) : driver(driver), random(driver.GetRandom()), network(driver.Get<Network>()) {}

    void Play(Seconds duration) {
        struct Whim {
            void (Ape::*act)();
            double weight;
        };
        static constexpr Whim whims[] = {
            {&Ape::TapSomething, 30}, {&Ape::TapAWayOn, 20},     {&Ape::TapTwoAtOnce, 10},
            {&Ape::TapAnywhere, 5},   {&Ape::DragSomething, 28}, {&Ape::Unplug, 1},
            {&Ape::PlugIn, 5},        {&Ape::PutAway, 0.5},      {&Ape::Resize, 0.5},
        };
        const bool wasOnline = network.isOn;
        // It pulls the plug now and then, whose errors may come at any time after.
        driver.TolerateErrors(badLineErrors);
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

    Vec2 AWayOn() {
        std::vector<Vec2> places;
        for (const char* name : waysOn) {
            if (const Transform button = driver.FindTappable(name)) {
                places.push_back(button.Position());
            }
        }
        return places.empty() ? Something() : random.Pick(places);
    }

    void TapAWayOn() { driver.TapAt(AWayOn()); }
    void TapSomething() { driver.TapAt(Something()); }
    void TapAnywhere() { driver.TapAt(Anywhere()); }

    void TapTwoAtOnce() {
        std::array places{AWayOn(), random.Value() < 0.5F ? AWayOn() : Something()};
        std::swap(places.front(), random.Pick(places));
        for (const Vec2 place : places) {
            driver.TapAt(place);
        }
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
