#pragma once

#include <functional>

namespace Game {

class WindowManager;

/// Tells the player that the coins do not cover a purchase. Its one button runs `onOk`, where the caller opens the
/// coin shop; `onClosed` runs once the dialog has gone and is where the caller brings back what it held.
///
///     ShowNotEnoughCoinsDialog(*_windowManager, [this] { PremiumMarketWindow::ShowForCoins(*_windowManager); });
void ShowNotEnoughCoinsDialog(WindowManager& windowManager, std::function<void()> onOk,
                              std::function<void()> onClosed = {});

}  // namespace Game
