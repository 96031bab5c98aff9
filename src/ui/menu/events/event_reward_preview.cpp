/*
 * Fills a row of reward views: rewards and entries are paired by index, each pair gets an icon and
 * a count text, and entries past the last reward are hidden. It holds no state; the managers that
 * icons are looked up with and the texts for the log come from the caller.
 */
#include "ui/menu/events/event_reward_preview.h"

#include <algorithm>

#include "core/logging/log.h"
#include "engine/data/enum.h"
#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"
#include "meta/rewards/chest_set.h"
#include "ui/game/rewards/reward_icon.h"
#include "ui/menu/chest/reward_text.h"
#include "ui/menu/events/reward_item.h"

namespace Game {

void EventRewardItemSettings::Describe(Fields& fields) {
    fields("Item", Item);
}

bool EventRewardPreview::IsRewardItemSettingsValid(const std::vector<EventRewardItemSettings>& settings) {
    // all_of is true for an empty list, so that case is ruled out first.
    return !settings.empty() && std::ranges::all_of(settings, &EventRewardItemSettings::IsValid);
}

void EventRewardPreview::Fill(const std::vector<EventRewardItemSettings>& entries,
                              const std::vector<ChestSetItem>& items, const Sources& sources, const Texts& texts) {
    for (size_t index = 0; index < items.size(); ++index) {
        if (index >= entries.size()) {
            // With 3 entries and 5 rewards, the first 3 are filled and this is logged once, at
            // index 3.
            Log::TraceErrorFormat(GameLogTag::UI, texts.NoFreeSlots, entries.size(), items.size());
            break;
        }
        // Item must not be null here; IsRewardItemSettingsValid tells whether that holds.
        RewardItem& item = *entries[index].Item;
        item.SetIconSprite(GetRewardIcon(items[index].ItemType, sources, texts));
        item.SetText(RewardText::FormatSlotText(*sources.Localization, items[index]));
    }
    for (size_t index = 0; index < entries.size(); ++index) {
        entries[index].Item->Object().SetActive(index < items.size());
    }
}

Asset<Sprite> EventRewardPreview::GetRewardIcon(ChestSetItemType type, const Sources& sources, const Texts& texts) {
    const RewardIcon icons{
        .Coins = sources.Coins, .Energy = sources.Energy, .Bonuses = sources.Bonuses, .Boosters = sources.Boosters};
    if (Asset<Sprite> icon = icons.Find(type)) {
        return icon;
    }
    if (texts.IsIconMissingAnError) {
        Log::TraceErrorFormat(GameLogTag::UI, texts.IconNotFound, EnumName(type));
    } else {
        Log::TraceFormat(GameLogTag::UI, texts.IconNotFound, EnumName(type));
    }
    // The sprite is empty, but Fill still sets the count text and shows the entry.
    return {};
}

}  // namespace Game
