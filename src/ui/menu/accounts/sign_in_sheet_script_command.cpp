#include "engine/async/waits.h"
#include "engine/data/format.h"
#include "engine/runtime/time.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/script/commands/gestures.h"
#include "engine/script/script_command.h"
#include "engine/script/visible_objects.h"
#include "ui/menu/accounts/sign_in_sheet_window.h"

namespace Game {

namespace {

// The sheet shows once the sign-in has started, within moments of the tap.
constexpr double SignInPatienceSeconds = 10;

/// The sheet's buttons by the script's words for them.
std::string ButtonOfAccount(std::string_view choice) {
    if (choice == "cancel") {
        return "Cancel";
    }
    for (const std::string_view account : {"1", "2", "3"}) {
        if (choice == account) {
            return "Account" + std::string(account);
        }
    }
    throw ScriptError(Format("the sign-in sheet has no answer \"{0}\": 1, 2, 3 or cancel", choice));
}

SignInSheetWindow* FindShownSignInSheet() {
    SignInSheetWindow* sheet = Scenes::FindComponent<SignInSheetWindow>();
    return sheet && sheet->IsSettled() ? sheet : nullptr;
}

/// `sign-in-sheet 2`: waits for the test sign-in's sheet and taps the answer, as the player would: the first, second
/// or third test account, or cancel.
Routine AnswerSignInSheet(ScriptLine line) {
    line.ExpectCount(1);
    const std::string button = ButtonOfAccount(line.Word(0));
    const double deadline = Time::Unscaled() + SignInPatienceSeconds;
    SignInSheetWindow* sheet = nullptr;
    while (!(sheet = FindShownSignInSheet())) {
        if (Time::Unscaled() >= deadline) {
            throw ScriptError(Format("no sign-in sheet showed within {0} s", SignInPatienceSeconds));
        }
        co_await EndOfFrame{};
    }
    co_await Gestures::Settle();
    const std::string suffix = "/" + button;
    for (const VisibleObject& object : VisibleObjects::List()) {
        if (object.TapPoint && object.Path.starts_with(sheet->Object().GetPath() + "/") &&
            object.Path.ends_with(suffix)) {
            co_await Gestures::Tap(*object.TapPoint);
            co_return;
        }
    }
    throw ScriptError(Format("the sign-in sheet shows no {0} button", button));
}

const ScriptCommand signInSheetCommand("sign-in-sheet", "1|2|3|cancel", &AnswerSignInSheet);

}  // namespace

}  // namespace Game
