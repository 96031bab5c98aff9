/*
 * Holds a script back for a time, or until an object appears or goes. The plain wait sets an end
 * time in the runner and returns at once, whereas the other two are routines that look again after
 * each frame and give up with an error at a deadline. Both measure unscaled time.
 */
#include "engine/data/format.h"
#include "engine/runtime/time.h"
#include "engine/script/script_command.h"
#include "engine/script/script_runner.h"
#include "engine/script/visible_objects.h"

namespace Engine {

namespace {

constexpr int PatienceSeconds = 120;

void RunWait(const ScriptLine& line) {
    line.ExpectCount(1);
    Runtime::Get<ScriptRunner>().Rest(line.Amount(0));
}

Routine WaitForVisibility(std::string path, bool isWanted) {
    const double deadline = Time::Unscaled() + PatienceSeconds;
    // The first look comes before any waiting, so a condition that already holds costs no frame.
    while (VisibleObjects::Find(path).has_value() != isWanted) {
        if (Time::Unscaled() >= deadline) {
            throw ScriptError(Format("{0} visible after {1} s", isWanted ? "not" : "still", PatienceSeconds));
        }
        // Only a finished frame has its layout done.
        co_await EndOfFrame{};
    }
}

Routine RunUntil(ScriptLine line) {
    return WaitForVisibility(line.Rest(), true);
}

Routine RunUntilGone(ScriptLine line) {
    return WaitForVisibility(line.Rest(), false);
}

const ScriptCommand waitCommand("wait", "SECONDS", &RunWait);
const ScriptCommand untilCommand("until", "PATH", &RunUntil);
const ScriptCommand untilGoneCommand("until-gone", "PATH", &RunUntilGone);

}  // namespace

}  // namespace Engine
