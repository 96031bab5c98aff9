#include "ui/menu/events/event_reward_preview.h"

#include <algorithm>

#include "core/logging/log.h"
#include "engine/data/enum.h"
#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"
#include "meta/bonuses/bonus_manager.h"
#include "meta/boosters/booster_manager.h"
#include "meta/currency/coin_manager.h"
#include "meta/lives/energy_manager.h"
#include "meta/rewards/chest_set.h"
#include "meta/rewards/enum_extensions.h"
#include "ui/menu/chest/reward_text.h"
#include "ui/menu/events/reward_item.h"

namespace Game {

void EventRewardItemSettings::Describe(Fields& fields) {
    fields("Item", Item);
}

bool EventRewardPreview::IsRewardItemSettingsValid(const std::vector<EventRewardItemSettings>& settings) {
    return !settings.empty() && std::ranges::all_of(settings, &EventRewardItemSettings::IsValid);
}

void EventRewardPreview::Fill(const std::vector<EventRewardItemSettings>& entries,
                              const std::vector<ChestSetItem>& items, const Sources& sources, const Texts& texts) {
    for (size_t index = 0; index < items.size(); ++index) {
        if (index >= entries.size()) {
            Log::TraceErrorFormat(GameLogTag::UI, texts.NoFreeSlots, entries.size(), items.size());
            break;
        }
        RewardItem& item = *entries[index].Item;
        item.SetIconSprite(GetRewardIcon(items[index].ItemType, sources, texts));
        item.SetText(RewardText::FormatSlotText(*sources.Localization, items[index]));
    }
    for (size_t index = 0; index < entries.size(); ++index) {
        entries[index].Item->Object().SetActive(index < items.size());
    }
}

Asset<Sprite> EventRewardPreview::GetRewardIcon(ChestSetItemType type, const Sources& sources, const Texts& texts) {
    switch (type) {
        case ChestSetItemType::Coin:
            return sources.Coins->CoinStackIcon();
        case ChestSetItemType::LifeRestore:
        case ChestSetItemType::LifeIncreaseMax:
        case ChestSetItemType::LifeInfinity:
            return sources.Energy->EnergyIcon();
        default:
            break;
    }
    BonusType bonus = BonusType::FireworksStrikeBonus;
    if (EnumExtensions::GetBonusType(type, bonus)) {
        return sources.Bonuses->GetBriefingIcon(bonus);
    }
    BoosterType booster = BoosterType::None;
    if (EnumExtensions::GetBoosterType(type, booster) || EnumExtensions::GetBoosterInfinityType(type, booster)) {
        return sources.Boosters->GetBriefingIcon(booster);
    }
    if (texts.IsIconMissingAnError) {
        Log::TraceErrorFormat(GameLogTag::UI, texts.IconNotFound, EnumName(type));
    } else {
        Log::TraceFormat(GameLogTag::UI, texts.IconNotFound, EnumName(type));
    }
    return {};
}

}  // namespace Game
