#pragma once

#include <functional>

namespace Game {

class WindowManager;

/// Tells the player that the coins do not cover a purchase. Every window that sells for coins shows it in place of the
/// coin shop, which the game does not have yet; `onClosed` runs once the dialog has gone and is where the caller
/// brings back the window beneath it.
///
///     ShowNotEnoughCoinsDialog(*_globalWindowManager, [this] { _windowManager->Show<BriefingWindow>(); });
void ShowNotEnoughCoinsDialog(WindowManager& windowManager, std::function<void()> onClosed = {});

}  // namespace Game
