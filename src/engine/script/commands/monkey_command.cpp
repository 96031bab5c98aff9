#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/graphics/screen.h"
#include "engine/input/input_queue.h"
#include "engine/runtime/random.h"
#include "engine/scene/scene_object.h"
#include "engine/script/commands/gestures.h"
#include "engine/script/script_command.h"
#include "engine/script/visible_objects.h"
#include "engine/text/text_field.h"

namespace Engine {

namespace {

/// How often the monkey has gone for each control of a run, by path.
using TapCounts = std::unordered_map<std::string, int>;

/// What the monkey types into a field that it has tapped: a name, a message, letters from afar, or too much.
constexpr const char* Words[] = {"Cogs", "Brass Hands 7", "hello there!", "Zahnräder 齿轮",
                                 "a very long line of text that goes on"};

std::string_view AnyWord() {
    return Words[Random::Range(0, static_cast<int>(std::size(Words)))];
}

Vector2 ChooseAnyPoint() {
    return Vector2{Random::Value(), Random::Value()} * Screen::Size();
}

/// Mostly something that takes taps: blind taps alone would seldom get past a menu. Of those, it goes for the ones it
/// has tried least, as a curious player does, so that a long run reaches windows that lie several taps deep rather
/// than opening the first ones again and again.
Vector2 ChooseMonkeyTarget(TapCounts& counts) {
    std::vector<VisibleObject> targets = VisibleObjects::List();
    std::erase_if(targets, [](const VisibleObject& object) { return !object.TapPoint; });
    if (targets.empty() || Random::Value() < 0.25f) {
        return ChooseAnyPoint();
    }
    std::vector<float> weights;
    float total = 0;
    for (const VisibleObject& target : targets) {
        weights.push_back(1.0f / static_cast<float>(1 + counts[target.Path]));
        total += weights.back();
    }
    float chosen = Random::Value() * total;
    size_t index = 0;
    while (index + 1 < targets.size() && chosen >= weights[index]) {
        chosen -= weights[index++];
    }
    ++counts[targets[index].Path];
    return *targets[index].TapPoint;
}

/// Whether a field on the screen has taken the keys, as a tap on it does.
bool IsFieldFocused() {
    for (const VisibleObject& object : VisibleObjects::List()) {
        const auto* field = object.Object->GetComponent<TextField>();
        if (field && field->IsFocused()) {
            return true;
        }
    }
    return false;
}

/// Into a field that a tap focused, as a player who tapped it would, and now and then sends it.
Routine TypeIntoFocusedField() {
    if (!IsFieldFocused()) {
        co_return;
    }
    InputQueue::Type(std::string(AnyWord()));
    if (Random::Value() < 0.5f) {
        InputQueue::TapKey(Key::Enter);
    }
    co_await Gestures::Settle();
}

Routine MonkeyAround(TapCounts& counts) {
    const int percent = Random::Range(0, 100);
    if (percent < 70) {
        co_await Gestures::Tap(ChooseMonkeyTarget(counts));
        co_await TypeIntoFocusedField();
    } else if (percent < 78) {
        const float seconds = Random::Range(0.3f, 1.2f);
        co_await Gestures::Hold(ChooseMonkeyTarget(counts), seconds);
    } else if (percent < 86) {
        InputQueue::TapKey(percent < 83 ? Key::Escape : static_cast<Key>(Random::Range(0, KeyCount)));
        co_await Gestures::Settle();
    } else if (percent < 88) {
        InputQueue::Type(std::string(AnyWord()));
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
    TapCounts counts;
    for (std::int64_t done = 0; static_cast<double>(done) < count; ++done) {
        co_await MonkeyAround(counts);
        co_await RealSeconds(Random::Range(0.0f, 0.3f));
    }
}

const ScriptCommand monkeyCommand("monkey", "N", &RunMonkey);

}  // namespace

}  // namespace Engine
