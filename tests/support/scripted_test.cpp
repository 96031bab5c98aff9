/*
 * Feeds script text to the engine's script runner line by line and runs frames until each line is
 * done. Taps and shots are written as script lines too, while visibility and text are read
 * straight from the visible objects.
 */
#include "tests/support/scripted_test.h"

#include "engine/data/strings.h"
#include "engine/script/script_line.h"
#include "engine/script/script_runner.h"
#include "engine/script/visible_objects.h"
#include "tests/support/child_process.h"

namespace Testing {

using namespace Engine;

void ScriptedTest::Play(std::string_view script) {
    for (const std::string& line : Split(script, '\n')) {
        if (const std::string reason = TryLine(line); !reason.empty()) {
            // Throwing keeps the later lines from running on a screen that this one failed to
            // reach.
            throw ScriptError(Trim(line) + ": " + reason);
        }
    }
}

std::string ScriptedTest::TryLine(std::string_view line) {
    ScriptRunner& runner = Runtime::Get<ScriptRunner>();
    runner.Begin(line);
    while (runner.IsBusy()) {
        // `Advance` rather than `Step`, so the engine also goes into the background as the
        // application would. The loop has no limit of its own: it lasts until the runner is no
        // longer busy.
        Advance();
    }
    return runner.GetFailure().value_or("");
}

void ScriptedTest::Tap(std::string_view path) {
    Play(Format("until {0}\ntap {0}", path));
}

void ScriptedTest::Shot(std::string_view name) {
    // `BuiltProgram` serves only to find the build folder here; "shots" is a folder in it.
    Play(Format("shot {0}/{1}.png", BuiltProgram("shots"), name));
}

bool ScriptedTest::IsVisible(std::string_view path) {
    return VisibleObjects::Find(path).has_value();
}

std::string ScriptedTest::GetText(std::string_view path) {
    const std::optional<VisibleObject> object = VisibleObjects::Find(path);
    if (!object) {
        throw ScriptError(Format("{0} is not visible", path));
    }
    return object->Text;
}

}  // namespace Testing
