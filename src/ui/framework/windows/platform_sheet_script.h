#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/async/routine.h"

namespace Game {

class BaseWindow;

/// Waits for a test service's sheet to come fully into view, then taps its button of that name, as the player would.
/// `findSettled` gives the sheet once it waits for an answer; `sheetName` names the sheet in the errors.
Routine TapPlatformSheetButton(std::function<BaseWindow*()> findSettled, std::string_view sheetName,
                               std::string button);

}  // namespace Game
