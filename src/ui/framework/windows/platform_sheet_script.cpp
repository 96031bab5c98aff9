/*
 * Drives a sheet the way a player would: it polls once a frame until `findSettled` returns a
 * window, lets gestures settle, then taps the first visible match. A timeout or a missing button
 * ends the routine with a `ScriptError`.
 */
#include "ui/framework/windows/platform_sheet_script.h"

#include "engine/async/waits.h"
#include "engine/data/format.h"
#include "engine/runtime/time.h"
#include "engine/scene/scene_object.h"
#include "engine/script/commands/gestures.h"
#include "engine/script/script_line.h"
#include "engine/script/visible_objects.h"
#include "ui/framework/windows/base_window.h"

namespace Game {

namespace {

// A sheet shows once its service has taken the request, within moments of the tap.
constexpr double SheetPatienceSeconds = 10;

}  // namespace

Routine TapPlatformSheetButton(std::function<BaseWindow*()> findSettled, std::string_view sheetName,
                               std::string button) {
    const double deadline = Time::Unscaled() + SheetPatienceSeconds;
    BaseWindow* sheet = nullptr;
    while (!(sheet = findSettled())) {
        // Checked only after a failed poll, so a sheet that settles on the very last frame still
        // counts.
        if (Time::Unscaled() >= deadline) {
            throw ScriptError(Format("no {0} showed within {1} s", sheetName, SheetPatienceSeconds));
        }
        co_await EndOfFrame{};
    }
    co_await Gestures::Settle();
    // The slash makes the whole last path segment match: "Buy" finds ".../Buy" but not
    // ".../Rebuy".
    const std::string suffix = "/" + button;
    for (const VisibleObject& object : VisibleObjects::List()) {
        if (object.TapPoint && object.Path.starts_with(sheet->Object().GetPath() + "/") &&
            object.Path.ends_with(suffix)) {
            co_await Gestures::Tap(*object.TapPoint);
            co_return;
        }
    }
    throw ScriptError(Format("the {0} shows no {1} button", sheetName, button));
}

}  // namespace Game
