#pragma once

#include <vector>

namespace Game {

/// What the short shop offers, as positions in the bundles and in the coin packs, each sorted by coins from the
/// cheapest, in the order in which they are shown.
struct ShopChoice {
    bool NoAds = false;
    std::vector<int> Packs;
    std::vector<int> Coins;
};

/// What the player who asks is offered.
struct ShopChooser {
    int PackCount = 0;
    int CoinCount = 0;
    bool IsPayUser = false;
    /// The highest bundle and coin pack that the player has bought, as positions.
    int MaxBundle = 0;
    int MaxHardPack = 0;
    bool HasEligibleNoAds = false;
};

/// A player who has never paid gets the cheapest: the no-ads offer and the first bundle, or else two bundles apart,
/// and the three cheapest coin packs. A payer gets two bundles and three coin packs (the most valuable first) just
/// above what he has bought, up to the top. Positions that a small catalogue lacks are left out.
ShopChoice ChooseShopProducts(const ShopChooser& chooser);

}  // namespace Game
