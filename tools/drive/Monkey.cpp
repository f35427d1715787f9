/*
 * Performs random acts on the driver until the world's unscaled clock has moved on by the time
 * asked for. Each act lifts the fingers it put down and resumes what it paused, so acts can follow
 * one another in any order. One draw from the world's generator seeds them all.
 */
#include "drive/Monkey.h"

#include "drive/Driver.h"
#include "engine/device/Application.h"
#include "engine/graphics/Screen.h"

namespace wisp {
namespace {

class Toddler {
public:
    explicit Toddler(Driver& driver) : _driver(driver), _random(driver.GetWorld().Rng().Next()) {}

    void Act() {
        struct Habit {
            float share;
            void (Toddler::*act)();
        };
        // A draw of 0.80 loses 0.45, 0.30 and 0.10 in turn and falls below zero at UseBothHands.
        // The shares before Stare add up to 0.90, and its 1 catches whatever is left.
        static constexpr Habit Habits[] = {{0.45f, &Toddler::Tap},          {0.30f, &Toddler::Drag},
                                           {0.10f, &Toddler::UseBothHands}, {0.03f, &Toddler::PressBack},
                                           {0.02f, &Toddler::LeaveTheApp},  {1, &Toddler::Stare}};
        float draw = _random.Value();
        for (const Habit& habit : Habits)
            if ((draw -= habit.share) < 0)
                return (this->*habit.act)();
    }

private:
    Vec2 Anywhere() {
        // Separate declarations draw x before y; as call arguments their order would be
        // unspecified.
        const float x = _random.Value(), y = _random.Value();
        return _driver.Get<Screen>().Size() * Vec2(x, y);
    }

    /// Bright things draw the finger more often than not.
    Vec2 Somewhere() {
        const auto touchables = _driver.Touchables();
        return touchables.empty() || _random.Value() < 0.3f ? Anywhere() : _random.Pick(touchables).point;
    }

    void Scribble() {
        const Vec2 to = Anywhere();
        _driver.Slide(to, _random.Range(0.05f, 0.8f));
    }

    void Tap() { _driver.Tap(Somewhere()); }
    void PressBack() { _driver.Back(); }
    void Stare() { _driver.Wait(_random.Range(0.1f, 3.0f)); }

    void Drag() {
        _driver.Down(Somewhere());
        for (int strokes = _random.Range(1, 4); strokes > 0; --strokes)
            Scribble();
        _driver.Wait(_random.Range(0.0f, 1.3f));
        _driver.Up();
    }

    void UseBothHands() {
        _driver.Down(Somewhere());
        _driver.Down(Somewhere(), 1);
        Scribble();
        // Must be 0 or 1, so that 1 - first is the other finger.
        const int first = _random.Range(0, 2);
        _driver.Up(first);
        _driver.Up(1 - first);
    }

    void LeaveTheApp() {
        _driver.Down(Somewhere());
        Scribble();
        _driver.SetPaused(true);
        _driver.Wait(_random.Range(1.0f, 200.0f));
        _driver.SetPaused(false);
        _driver.Up();
    }

    Driver& _driver;
    Random _random;
};

} // namespace

void PlayLikeAToddler(Driver& driver, float seconds) {
    driver.SetPaused(false);
    Toddler toddler(driver);
    const Clock& clock = driver.GetWorld().Time();
    // The time is checked only between acts, so the last one may run past the end.
    for (const double end = clock.UnscaledNow() + seconds; clock.UnscaledNow() < end;) {
        toddler.Act();
        // Left standing, a quit asked for during the act would also end the script that runs this.
        driver.Get<Application>().CancelQuit();
    }
}

} // namespace wisp
