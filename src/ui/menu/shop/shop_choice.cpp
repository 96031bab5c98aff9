/*
 * Turns the catalogue's sizes and the player's record into positions to show, choosing them first
 * and dropping those out of range at the end.
 */
#include "ui/menu/shop/shop_choice.h"

#include <algorithm>

namespace Game {

namespace {

std::vector<int> Existing(std::vector<int> positions, int count) {
    std::erase_if(positions, [count](int position) { return position < 0 || position >= count; });
    return positions;
}

}  // namespace

ShopChoice ChooseShopProducts(const ShopChooser& chooser) {
    ShopChoice choice;
    if (!chooser.IsPayUser) {
        choice.NoAds = chooser.HasEligibleNoAds;
        if (choice.NoAds) {
            choice.Packs = {0};
        } else if (chooser.PackCount >= 4) {
            choice.Packs = {0, 2};
        } else if (chooser.PackCount == 3) {
            choice.Packs = {0, 1};
        }
        choice.Coins = {0, 1, 2};
    } else {
        // With 10 bundles and MaxBundle 2, c is 6 and positions 3 and 5 are chosen; with MaxBundle
        // 9, c stops at 10 and gives 7 and 9.
        const int c = std::min(chooser.MaxBundle + 4, chooser.PackCount);
        const int a = std::min(chooser.MaxHardPack + 4, chooser.CoinCount);
        choice.Packs = {c - 3, c - 1};
        choice.Coins = {a - 1, a - 2, a - 3};
    }
    // A payer's positions can be negative: with two bundles c is 2, which gives -1 and 1, and only
    // 1 stays.
    choice.Packs = Existing(std::move(choice.Packs), chooser.PackCount);
    choice.Coins = Existing(std::move(choice.Coins), chooser.CoinCount);
    return choice;
}

}  // namespace Game
