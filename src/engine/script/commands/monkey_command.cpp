#include "engine/graphics/screen.h"
#include "engine/input/input_queue.h"
#include "engine/runtime/random.h"
#include "engine/script/commands/gestures.h"
#include "engine/script/script_command.h"
#include "engine/script/visible_objects.h"

namespace Engine {

namespace {

Vector2 ChooseAnyPoint() {
    return Vector2{Random::Value(), Random::Value()} * Screen::Size();
}

/// Mostly something that takes taps: blind taps alone would seldom get past a menu.
Vector2 ChooseMonkeyTarget() {
    std::vector<VisibleObject> targets = VisibleObjects::List();
    std::erase_if(targets, [](const VisibleObject& object) { return !object.TapPoint; });
    if (targets.empty() || Random::Value() < 0.25f) {
        return ChooseAnyPoint();
    }
    return *targets[Random::Range(0, static_cast<int>(targets.size()))].TapPoint;
}

Routine MonkeyAround() {
    const int percent = Random::Range(0, 100);
    if (percent < 70) {
        co_await Gestures::Tap(ChooseMonkeyTarget());
    } else if (percent < 80) {
        const float seconds = Random::Range(0.3f, 1.2f);
        co_await Gestures::Hold(ChooseMonkeyTarget(), seconds);
    } else if (percent < 88) {
        InputQueue::TapKey(percent < 85 ? Key::Escape : static_cast<Key>(Random::Range(0, KeyCount)));
        co_await Gestures::Settle();
    } else if (percent < 90) {
        Gestures::SetInBackground(true);
        Gestures::SetInBackground(false);
    } else {
        co_await RealSeconds(Random::Range(0.5f, 3.0f));
    }
}

Routine RunMonkey(ScriptLine line) {
    line.ExpectCount(1);
    const double count = line.Amount(0);
    for (std::int64_t done = 0; static_cast<double>(done) < count; ++done) {
        co_await MonkeyAround();
        co_await RealSeconds(Random::Range(0.0f, 0.3f));
    }
}

const ScriptCommand monkeyCommand("monkey", "N", &RunMonkey);

}  // namespace

}  // namespace Engine
