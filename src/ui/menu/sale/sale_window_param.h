#pragma once

#include <functional>
#include <memory>

#include "shop/sale_v2.h"

namespace Game {

class SaleManager;
class WindowManager;

/// What a sale window shows and sells: the sale, the product offered, and whether the sale is momentary (the windows
/// ask the sale itself).
struct SaleWindowParam {
    std::shared_ptr<SaleV2> Sale;
    Game::Sale Product;
    bool IsMomentary = false;
};

/// Closes a sale window the standard way; a momentary sale is only refused after the player confirms it, and then it
/// ends. `close` hides the window through its manager.
void CloseOrConfirmRefusal(WindowManager& windowManager, SaleManager& saleManager, const SaleV2* sale,
                           std::function<void()> close);

/// The error dialog of a purchase that could not start: without network, or with nothing to buy.
void ShowSalePurchaseError(WindowManager& windowManager, bool isNetworkAvailable);

}  // namespace Game
