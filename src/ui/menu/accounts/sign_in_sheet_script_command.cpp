#include "engine/data/format.h"
#include "engine/script/script_command.h"
#include "ui/framework/windows/platform_sheet_script.h"
#include "ui/menu/accounts/sign_in_sheet_window.h"

namespace Game {

namespace {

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

/// `sign-in-sheet 2`: waits for the test sign-in's sheet and taps the answer, as the player would: the first, second
/// or third test account, or cancel.
Routine AnswerSignInSheet(ScriptLine line) {
    line.ExpectCount(1);
    co_await TapPlatformSheetButton(&SignInSheetWindow::FindSettled, "sign-in sheet", ButtonOfAccount(line.Word(0)));
}

const ScriptCommand signInSheetCommand("sign-in-sheet", "1|2|3|cancel", &AnswerSignInSheet);

}  // namespace

}  // namespace Game
