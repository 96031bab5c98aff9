#pragma once

#include <string_view>

#include "core/prelude.h"
#include "shop/store/buy_result.h"

namespace Game {

class PremiumMarket;
class UIButton2022;
class WindowManager;
struct PremiumProduct;

/// How every buy click of the shop and the offers ends, through the global window manager.

/// The blocking error of a purchase that could not start: "ui.common.error" over the message, and one green OK.
void ShowPurchaseError(WindowManager& windowManager, std::string_view messageKey);
/// Closes both shop windows; one that is not open stays so.
void HideShopWindows(WindowManager& windowManager);
void ShowPurchaseSuccess(WindowManager& windowManager);
/// The result window in the state that the store's reason maps to.
void ShowPurchaseFailure(WindowManager& windowManager, BuyRequestFailureReason reason);

/// Where the flight of a purchase's rewards starts: the middle of the buy button, in screen points.
Vector3 FlightStartOf(const UIButton2022& button);

/// The market's own record of a product that a view keeps a copy of, so that the view shows and buys it at the price
/// that the store named last; the copy when the market no longer sells it.
const PremiumProduct& MarketRecordOf(const PremiumMarket& market, const PremiumProduct& product);

}  // namespace Game
