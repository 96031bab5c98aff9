#include "engine/data/format.h"
#include "engine/script/script_command.h"
#include "ui/framework/windows/platform_sheet_script.h"
#include "ui/menu/shop/store_sheet_window.h"

namespace Game {

namespace {

/// The sheet's buttons by the script's words for them.
std::string ButtonOf(std::string_view choice) {
    if (choice == "buy") {
        return "Buy";
    }
    if (choice == "cancel") {
        return "Cancel";
    }
    if (choice == "later") {
        return "PayLater";
    }
    if (choice == "decline") {
        return "Decline";
    }
    throw ScriptError(Format("the sheet has no answer \"{0}\": buy, cancel, later or decline", choice));
}

/// `store-sheet buy`: waits for the test store's payment sheet and taps the answer, as the player would: buy, cancel,
/// later (the payment completes later) or decline.
Routine AnswerStoreSheet(ScriptLine line) {
    line.ExpectCount(1);
    co_await TapPlatformSheetButton(&StoreSheetWindow::FindSettled, "payment sheet", ButtonOf(line.Word(0)));
}

const ScriptCommand storeSheetCommand("store-sheet", "buy|cancel|later|decline", &AnswerStoreSheet);

}  // namespace

}  // namespace Game
