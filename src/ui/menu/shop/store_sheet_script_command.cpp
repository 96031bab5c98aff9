#include "engine/async/waits.h"
#include "engine/data/format.h"
#include "engine/runtime/time.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/script/commands/gestures.h"
#include "engine/script/script_command.h"
#include "engine/script/visible_objects.h"
#include "ui/menu/shop/store_sheet_window.h"

namespace Game {

namespace {

// The sheet shows once the store has placed its order, within moments of the purchase.
constexpr double SheetPatienceSeconds = 10;

/// The sheet's buttons by the script's words for them.
std::string_view ButtonOf(std::string_view choice) {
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

StoreSheetWindow* FindShownSheet() {
    StoreSheetWindow* sheet = Scenes::FindComponent<StoreSheetWindow>();
    return sheet && sheet->IsSettled() ? sheet : nullptr;
}

/// `store-sheet buy`: waits for the test store's payment sheet and taps the answer, as the player would: buy, cancel,
/// later (the payment completes later) or decline.
Routine AnswerSheet(ScriptLine line) {
    line.ExpectCount(1);
    const std::string button = std::string(ButtonOf(line.Word(0)));
    const double deadline = Time::Unscaled() + SheetPatienceSeconds;
    StoreSheetWindow* sheet = nullptr;
    while (!(sheet = FindShownSheet())) {
        if (Time::Unscaled() >= deadline) {
            throw ScriptError(Format("no payment sheet showed within {0} s", SheetPatienceSeconds));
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
    throw ScriptError(Format("the payment sheet shows no {0} button", button));
}

const ScriptCommand storeSheetCommand("store-sheet", "buy|cancel|later|decline", &AnswerSheet);

}  // namespace

}  // namespace Game
