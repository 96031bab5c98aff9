/*
 * Lays a product's contents out over a fixed row of slots and writes a sale's discount and title.
 * FillSaleSlots and FillNext share one counter, which moves only when a slot is really filled, so
 * a skipped entry leaves no gap. Nothing is kept between calls, so the same slots can be filled
 * again for another product.
 */
#include "ui/menu/sale/sale_contents.h"

#include "core/localization/localization_system.h"
#include "core/timing/format_helper.h"
#include "engine/data/format.h"
#include "engine/data/time_span.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "engine/ui/images/image.h"
#include "meta/bonuses/bonus_manager.h"
#include "meta/boosters/booster_manager.h"
#include "meta/rewards/enum_extensions.h"
#include "shop/sale_v2.h"
#include "ui/framework/widgets/texts/text_localization.h"

namespace Game {

namespace {

constexpr int HoursADay = 24;
constexpr double SecondsAMinute = 60;

/// Fills the next free slot, if there is one and an icon to put in it.
void FillNext(std::span<const ItemSlotSettings> slots, int& filled, const Asset<Sprite>& icon, std::string text) {
    if (!icon || filled >= static_cast<int>(slots.size())) {
        return;
    }
    const ItemSlotSettings& slot = slots[filled];
    slot.Icon->SetSprite(icon);
    slot.Text->SetText(std::move(text));
    ++filled;
}

/// Lives of so many hours, in the language: in hours under a day, so that a short offer never reads as nothing.
std::string LivesText(const LocalizationSystem& texts, int hours) {
    // 23 hours read as 23 hours, 24 as 1 day, and 47 also as 1 day, since the division drops the
    // remainder.
    if (hours < HoursADay) {
        return texts._("ui.common.countdown.hours", {std::to_string(hours)});
    }
    return texts._("ui.common.countdown.days", {std::to_string(hours / HoursADay)});
}

}  // namespace

int FillSaleSlots(std::span<const ItemSlotSettings> slots, const Sale& product, const SaleContentSources& sources) {
    int filled = 0;
    if (product.EnergyHours >= 1 && sources.LifeSprite) {
        FillNext(slots, filled, sources.LifeSprite, LivesText(sources.Texts, product.EnergyHours));
    }
    // An unlimited booster with a Count of 90 becomes 5400 seconds and shows as a countdown; a
    // counted one with 3 shows as "x3".
    for (const PremiumBoosterSubProduct& booster : product.Boosters) {
        // An unlimited booster counts its minutes.
        std::string text = booster.IsInfinity
                               ? FormatHelper::FormatGenericCountDown(
                                     sources.Texts, Engine::TimeSpan::FromSeconds(booster.Count * SecondsAMinute))
                               : Format("x{0}", booster.Count);
        FillNext(slots, filled, sources.Boosters.GetMarketIcon(booster.BoosterType), std::move(text));
    }
    for (const PremiumBonusSubProduct& bonus : product.Bonuses) {
        FillNext(slots, filled, sources.Bonuses.GetMarketIcon(bonus.BonusType), Format("x{0}", bonus.Count));
    }
    // Every slot is set, not just the filled ones, so leftovers of an earlier fill disappear. With
    // 4 slots and 2 filled, 0 and 1 show while 2 and 3 hide.
    for (int index = 0; index < static_cast<int>(slots.size()); ++index) {
        slots[index].Slot->SetActive(index < filled);
    }
    return filled;
}

std::string SaleDiscountText(int discount) {
    return Format("-{0}%", discount);
}

void ShowSaleTitle(Engine::Text& header, const SaleV2& sale, const LocalizationSystem& texts) {
    const std::string code = EnumExtensions::ToPyxString(texts.CurrentLocalization());
    const auto title = sale.Titles.find(code);
    // An empty title counts as a missing one, so it cannot blank the header.
    if (title != sale.Titles.end() && !title->second.empty()) {
        header.SetText(title->second);
    } else if (auto* standard = header.Object().GetComponent<TextLocalization>()) {
        // Writes the standard text again, as the header may still hold the title of a sale shown
        // before. A header without this component keeps its text.
        standard->Localize();
    }
}

}  // namespace Game
