/*
 * Adds the script command "state", which holds a script until the game is in the named state.
 * WaitForState parses the name once, then polls CurrentState at the end of each frame until it
 * matches or the deadline turns the wait into a ScriptError.
 */
#include "engine/async/waits.h"
#include "engine/container/di_container.h"
#include "engine/data/enum.h"
#include "engine/data/format.h"
#include "engine/runtime/time.h"
#include "engine/scene/scenes.h"
#include "engine/script/script_command.h"
#include "level/states/game_manager.h"

namespace Game {

namespace {

// As long as the engine's own waits are patient.
constexpr int StatePatienceSeconds = 120;

// Runs before the wait begins, so a misspelt name fails at once and not after the full 120
// seconds.
GameState ExpectState(const ScriptLine& line) {
    line.ExpectCount(1);
    const std::optional<GameState> state = ParseEnum<GameState>(line.Word(0));
    if (!state) {
        throw ScriptError(Format("no game state {0}", line.Word(0)));
    }
    return *state;
}

/// None while the start-up scene runs: the state machine comes with the project's services after it.
std::optional<GameState> CurrentState() {
    // Looked up afresh at each poll, since the container and the manager may both appear between
    // two frames.
    DiContainer* project = Scenes::GetProjectContainer();
    GameManager* manager = project ? project->TryResolve<GameManager>() : nullptr;
    if (!manager) {
        return std::nullopt;
    }
    return manager->GetCurrentState();
}

std::string Describe(std::optional<GameState> state) {
    return state ? EnumName(*state) : "without a state machine";
}

// The line is taken by value because the routine suspends, and a reference could outlive the
// caller's argument.
Routine WaitForState(ScriptLine line) {
    const GameState wanted = ExpectState(line);
    const double deadline = Time::Unscaled() + StatePatienceSeconds;
    // An empty optional equals no state, so a missing state machine counts as not there yet, even
    // when the wanted state is Empty. A state that is already current ends the wait without a
    // frame's delay, and one entered and left between two polls goes unseen.
    while (CurrentState() != wanted) {
        if (Time::Unscaled() >= deadline) {
            throw ScriptError(Format("still {0} after {1} s", Describe(CurrentState()), StatePatienceSeconds));
        }
        co_await EndOfFrame{};
    }
}

const ScriptCommand stateCommand("state", "NAME", &WaitForState);

}  // namespace

}  // namespace Game
