/*
 * Turns script lines into taps, hovers, holds, drags, key presses, text and background switches.
 * The handlers read their arguments first, so a bad one throws before input is queued, and then
 * hand over to the gestures or the input queue. A target is looked up once, when the command runs:
 * an object that is not visible yet is an error, not something to wait for.
 */
#include "engine/data/strings.h"
#include "engine/graphics/screen.h"
#include "engine/input/input_queue.h"
#include "engine/script/commands/gestures.h"
#include "engine/script/script_command.h"
#include "engine/script/visible_objects.h"

namespace Engine {

namespace {

/// Quick enough to count as a swipe.
constexpr double DragSeconds = 0.4;

Vector2 ReadTarget(const std::string& path) {
    const std::optional<VisibleObject> target = VisibleObjects::Find(path);
    if (!target) {
        throw ScriptError("no such object is visible");
    }
    return VisibleObjects::GetTapPoint(*target);
}

Vector2 ReadPoint(const ScriptLine& line, size_t index) {
    // Scripts count Y from the top, the engine from the bottom: on a screen 720 high, 100 becomes
    // 620. The dump flips the same way, so its numbers can be used here.
    const Vector2 point{static_cast<float>(line.Number(index)),
                        static_cast<float>(Screen::Height() - line.Number(index + 1))};
    if (!Screen::Bounds().Contains(point)) {
        throw ScriptError("the point is off the screen");
    }
    return point;
}

Vector2 ReadPointOrTarget(const ScriptLine& line) {
    // A path may hold spaces, so two words are a point when both are numbers; `10 20` in quotes is
    // one word and thus a path.
    const bool isPoint = line.Count() == 2 && line.IsNumber(0) && line.IsNumber(1);
    return isPoint ? ReadPoint(line, 0) : ReadTarget(line.Rest());
}

Routine RunTap(ScriptLine line) {
    co_await Gestures::Tap(ReadPointOrTarget(line));
}

Routine RunHover(ScriptLine line) {
    InputQueue::MoveMouse(ReadPointOrTarget(line));
    co_await Gestures::Settle();
}

Routine RunHold(ScriptLine line) {
    line.ExpectCount(2);
    const double seconds = line.Amount(1);
    co_await Gestures::Hold(ReadTarget(line.Word(0)), seconds);
}

Routine RunDrag(ScriptLine line) {
    line.ExpectCount(4);
    co_await Gestures::Drag(ReadPoint(line, 0), ReadPoint(line, 2), DragSeconds);
}

std::string ListKeyNames() {
    std::vector<std::string_view> names;
    for (int key = 0; key < KeyCount; ++key) {
        names.push_back(NameOfKey(static_cast<Key>(key)));
    }
    return Join(names, ", ");
}

Routine RunKey(ScriptLine line) {
    const std::optional<Key> key = FindKey(line.Rest());
    if (!key) {
        throw ScriptError("unknown key; the keys are " + ListKeyNames());
    }
    InputQueue::TapKey(*key);
    co_await Gestures::Settle();
}

Routine RunType(ScriptLine line) {
    InputQueue::Type(line.Rest());
    co_await Gestures::Settle();
}

// A plain function, since the runner stops a routine that is still waiting once the application is
// paused.
void RunBackground(const ScriptLine& line) {
    line.ExpectCount(0);
    Gestures::SetInBackground(true);
}

Routine RunForeground(ScriptLine line) {
    line.ExpectCount(0);
    Gestures::SetInBackground(false);
    co_await NextFrame{};
}

const ScriptCommand tapCommand("tap", "PATH | X Y", &RunTap);
const ScriptCommand hoverCommand("hover", "PATH | X Y", &RunHover);
const ScriptCommand holdCommand("hold", "PATH SECONDS", &RunHold);
const ScriptCommand dragCommand("drag", "X Y X Y", &RunDrag);
const ScriptCommand keyCommand("key", "NAME", &RunKey);
const ScriptCommand typeCommand("type", "TEXT", &RunType);
const ScriptCommand backgroundCommand("background", "", &RunBackground);
const ScriptCommand foregroundCommand("foreground", "", &RunForeground);

}  // namespace

}  // namespace Engine
