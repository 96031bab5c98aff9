/*
 * Turns configured chest sets into lists of items, and works out at which levels the level chests
 * fall due. A typical request picks a container from the remote settings or the current economy,
 * then passes through DrawValid, GetChestItemsCopy and GrantableOrCoins, which draw, convert and
 * finally check the items. Some chests leave that path: cycle sets are taken whole, and the
 * resources reward drops unusable items instead of paying coins for them. The schedule methods
 * combine a regular step, a list of override levels and the saved list of opened chests.
 * ApplyChest is separate, so drawing a chest changes no booster or bonus count.
 */
#include "meta/chests/chest_manager.h"

#include <algorithm>
#include <limits>
#include <set>

#include "ads/mediation/ad_system.h"
#include "config/experiments/ab_test_manager.h"
#include "config/remote/remote_settings_manager.h"
#include "core/logging/log.h"
#include "devtools/cheats/cheat_system.h"
#include "engine/data/enum.h"
#include "engine/data/numbers.h"
#include "engine/data/strings.h"
#include "engine/runtime/random.h"
#include "level/records/level_completed_manager.h"
#include "meta/bonuses/bonus.h"
#include "meta/bonuses/bonus_manager.h"
#include "meta/boosters/booster.h"
#include "meta/boosters/booster_manager.h"
#include "meta/chests/chest_set_settings.h"
#include "meta/events/i_event.h"
#include "meta/rewards/enum_extensions.h"
#include "save/save_manager.h"
#include "shop/economic_system.h"
#include "shop/economy.h"

namespace Game {

namespace {

// Counts the redraws after the first draw, so DrawValid makes at most 101 draws.
constexpr int MaxRedraws = 100;
constexpr std::string_view StarsChestTest = "StarsChest";
constexpr std::string_view InfinityBoosterTest = "InfinityBooster";
/// A chest that would give nothing gives these coins; an event's gives them three times.
constexpr int EmptyChestCoins = 30;
constexpr int EventRewardFallbackCount = 3;
/// What a chest holds that the player cannot use yet becomes these coins.
constexpr int LockedItemCoins = 15;
// Paid when an event has no consolation sets, or when dropping the items without a positive count
// leaves nothing.
constexpr int ConsolationFallbackCoins = 10;
constexpr std::string_view SerialNumberCheat = "win_chest_increase_serial_number";
constexpr std::string_view ItemsCountCheat = "win_chest_set_items_count";

ChestSetItem Coins(int count) {
    return {.Count = count, .ItemType = ChestSetItemType::Coin, .Weight = 100};
}

/// The kinds whose names hold the word, other than the random ones, in the order of their values.
std::vector<ChestSetItemType> KindsNamed(std::string_view word) {
    // Matching is by part of the name, so "Booster" also selects kinds such as
    // AccelerationBoosterInfinity. A new enumerator whose name holds the word joins the random
    // pool without any change here.
    std::vector<ChestSetItemType> kinds;
    for (const ChestSetItemType kind : EnumValues<ChestSetItemType>()) {
        const bool isRandom = kind == ChestSetItemType::RandomBonus || kind == ChestSetItemType::RandomBooster ||
                              kind == ChestSetItemType::RandomBoosterOrBonus;
        if (!isRandom && EnumName(kind).find(word) != std::string_view::npos) {
            kinds.push_back(kind);
        }
    }
    return kinds;
}

// Resolves in two stages: the combined kind first becomes one of the two random kinds, which then
// becomes a concrete kind. Kinds that are not random come back unchanged. The unlock level is not
// looked at here, so callers must check the result afterwards.
ChestSetItemType ResolveRandom(ChestSetItemType kind) {
    if (kind == ChestSetItemType::RandomBoosterOrBonus) {
        // The upper bound is exclusive, so this draws 0 or 1. Boosters and bonuses get equal
        // chances as groups, however many kinds each group has.
        kind = Random::Range(0, 2) == 1 ? ChestSetItemType::RandomBonus : ChestSetItemType::RandomBooster;
    }
    if (kind == ChestSetItemType::RandomBooster || kind == ChestSetItemType::RandomBonus) {
        // Both lists are built on the first random item and kept for the life of the program,
        // since the enumeration cannot change while it runs.
        static const std::vector<ChestSetItemType> boosters = KindsNamed("Booster");
        static const std::vector<ChestSetItemType> bonuses = KindsNamed("Bonus");
        const std::vector<ChestSetItemType>& kinds = kind == ChestSetItemType::RandomBooster ? boosters : bonuses;
        return kinds[Random::Range(0, static_cast<int>(kinds.size()))];
    }
    return kind;
}

bool IsLifeKind(ChestSetItemType kind) {
    return kind == ChestSetItemType::LifeRestore || kind == ChestSetItemType::LifeIncreaseMax ||
           kind == ChestSetItemType::LifeInfinity;
}

// An empty list gives 0, which the schedule reads as "no such level": it adds nothing to a sum and
// never wins a maximum against a positive level.
int Highest(const std::vector<int>& levels) {
    return levels.empty() ? 0 : *std::ranges::max_element(levels);
}

bool Contains(const std::vector<int>& levels, int level) {
    return std::ranges::find(levels, level) != levels.end();
}

}  // namespace

void ChestManager::Construct() {
    RegisterCheats();
}

// Events

EventChestSetContainer ChestManager::ChooseEventChest(const IEvent& event) const {
    if (event.IsCustomReward()) {
        // The running experiment only selects which variant of the custom reward is asked for.
        // With no such test running, the variant for false is requested.
        const std::shared_ptr<IABTest> infinity = _abTestManager->GetRunningTest(InfinityBoosterTest);
        // An event may announce a custom reward and still return null, in which case the search
        // goes on through the configured containers.
        if (const EventChestSetContainer* custom = event.GetCustomReward(infinity && infinity->IsEnabled())) {
            return *custom;
        }
    }
    const std::vector<EventChestSetContainer> containers =
        _remoteSettingsManager->IsEventChestSetsAvailable()
            ? _remoteSettingsManager->GetEventChestSets()
            : _economicSystem->CurrentEconomy().ChestSetSettings.EventChests;
    // The order matters: the event's own id is tried over the whole list before the default id, so
    // a default container placed earlier in the list cannot hide a specific one.
    for (const std::string& id : {event.GetId(), std::string(EventChestSetContainer::DefaultEventId)}) {
        const auto found = std::ranges::find(containers, id, &EventChestSetContainer::EventId);
        if (found != containers.end()) {
            return *found;
        }
    }
    // An empty container is a valid answer. GetEventReward and GetEventConsolation both turn it
    // into coins.
    return {};
}

std::vector<ChestSetItem> ChestManager::GetEventReward(const IEvent& event) {
    const EventChestSetContainer chest = ChooseEventChest(event);
    // Validity is checked again after copying, because conversion or random resolution may have
    // produced a kind that the player has not unlocked. Such an item becomes 15 coins and keeps
    // its place in the list.
    std::vector<ChestSetItem> items = ReplaceInvalid(GetChestItemsCopy(DrawValid(chest.Items)));
    if (items.empty()) {
        // Three separate stacks of 30 coins, 90 in total, rather than one stack.
        items.assign(EventRewardFallbackCount, Coins(EmptyChestCoins));
    }
    return items;
}

std::vector<ChestSetItem> ChestManager::ConsolationCandidate(const IEvent& event,
                                                             const std::vector<EventConsolationChestSet>& sets) const {
    const auto* collect = dynamic_cast<const IEventCollectItemOnLevel*>(&event);
    // Both conditions are needed: the event type decides whether progress is a number of items,
    // and the cast gives access to that number. Other events are measured in whole percent, so a
    // progress of 0.45 becomes 45.
    const bool countsItems = event.GetEventType() == EEventType::CollectItemOnLevel && collect;
    // A count of 0 makes the fraction not-a-number, which truncates to 0.
    const int progress = countsItems ? collect->GetCurrentCount() : TruncateToInt(event.GetProgress() * 100.0);
    // Relies on the ascending order made by GetEventConsolation: the first threshold not below the
    // progress is then the tightest one. With thresholds 30, 60 and 100, a progress of 45 selects
    // the set of 60, and exactly 30 still selects the first.
    const auto reached =
        std::ranges::find_if(sets, [progress](const auto& set) { return set.MaxItemCount >= progress; });
    if (reached != sets.end()) {
        return reached->ChestItems;
    }
    Log::TraceError(GameLogTag::Manager, "EventManager: Consolation reward is null, accept first config value");
    // Progress beyond the last threshold ends here with the lowest set. The list must not be
    // empty, which the caller checks beforehand.
    return sets.front().ChestItems;
}

std::vector<ChestSetItem> ChestManager::GetEventConsolation(const IEvent& event) {
    std::vector<EventConsolationChestSet> sets = ChooseEventChest(event).ConsolationItems;
    // The sort works on a local copy, so the configuration keeps its order. Being stable, it lets
    // the set configured first win when two share a threshold.
    std::ranges::stable_sort(sets, {}, &EventConsolationChestSet::MaxItemCount);
    std::vector<int> thresholds;
    for (const EventConsolationChestSet& set : sets) {
        thresholds.push_back(set.MaxItemCount);
    }
    Log::Trace(GameLogTag::Manager, "EventManager: progress GetEventConsolation " + Join(thresholds, " "));
    if (sets.empty()) {
        Log::TraceError(GameLogTag::Manager,
                        "EventManager: Consolation reward is null, config values not found, accept 10 Coins");
        return {Coins(ConsolationFallbackCoins)};
    }
    std::vector<ChestSetItem> candidate = ConsolationCandidate(event, sets);
    // The chosen set is normally given whole. If it repeats a kind or holds one that cannot be
    // granted, a weighted draw of one item from each consolation set, whatever its threshold,
    // takes its place. An empty set counts as valid and is paid in coins further down.
    if (!ValidateItems(candidate)) {
        candidate = DrawValid({sets.begin(), sets.end()});
    }
    std::vector<ChestSetItem> items = ReplaceInvalid(GetChestItemsCopy(candidate));
    if (items.empty()) {
        items.assign(EventRewardFallbackCount, Coins(EmptyChestCoins));
    }
    // This must follow the coin replacement, which overwrites the count of a locked item: a locked
    // item with count 0 has become 15 coins by now and stays.
    std::erase_if(items, [](const ChestSetItem& item) { return item.Count <= 0; });
    if (items.empty()) {
        items.push_back(Coins(ConsolationFallbackCoins));
    }
    return items;
}

// The registered actions capture this object, so they must be gone before it is. The ids have to
// match those used in RegisterCheats.
void ChestManager::Dispose() {
    _cheatSystem->UnregisterCheat(std::string(SerialNumberCheat));
    _cheatSystem->UnregisterCheat(std::string(ItemsCountCheat));
}

// Asks for the current economy on every call, so a switch of economy takes effect at the next
// request. Callers should not keep the reference beyond their own call.
const ChestSetSettings& ChestManager::Settings() {
    return _economicSystem->CurrentEconomy().ChestSetSettings;
}

// Chests

LevelChestSet ChestManager::GetLevelChest(int level) {
    const ChestSetSettings& settings = Settings();
    const std::vector<ChestSetContainer> containers = _remoteSettingsManager->IsLevelChestSetsAvailable()
                                                          ? _remoteSettingsManager->GetLevelChestSets()
                                                          : settings.LevelChestSets;
    if (containers.empty()) {
        return {};
    }
    const std::vector<int>& overrides = settings.LevelChestOverridedLevels;
    if (const auto found = std::ranges::find(overrides, level); found != overrides.end()) {
        // An override's position in its list selects the container, and surplus overrides share
        // the last one. With overrides 3, 7 and 12 but two containers, level 12 has position 2 and
        // uses index 1.
        const auto index = std::min<size_t>(found - overrides.begin(), containers.size() - 1);
        return {DrawChest(containers[index].Items)};
    }
    const std::vector<ChestSet>& cycle = settings.LevelChestCycleSets;
    if (cycle.empty()) {
        return {};
    }
    // Truncating division and remainder: a level before the first full step counts as step 0.
    const int step = (level - Highest(overrides)) / settings.LevelCompleteCount - 1;
    // With 10 as the highest override and a chest every 5 levels, level 25 gives 15 / 5 - 1 = 2,
    // which is the third cycle set, or the first again if there are only two. Level 12 gives -1,
    // which is raised to 0.
    const int index = std::max(0, step % static_cast<int>(cycle.size()));
    return {TakeWholeSet(cycle[index])};
}

std::vector<ChestSetItem> ChestManager::GetAdChest(int num) {
    const std::vector<ChestSetContainer> containers = _remoteSettingsManager->IsAdChestSetsAvailable()
                                                          ? _remoteSettingsManager->GetAdChestSets()
                                                          : Settings().AdChestSets;
    if (containers.empty()) {
        return {};
    }
    const int count = static_cast<int>(containers.size());
    // Adding the count before the second remainder keeps the index in range for negative numbers
    // too. With three containers, 4 gives 1 and -1 gives 2.
    return DrawChest(containers[((num % count) + count) % count].Items);
}

std::vector<ChestSetItem> ChestManager::GetSuperAdChest(int num) {
    const std::vector<ChestSetContainer> containers = _remoteSettingsManager->IsSuperAdChestSetsAvailable()
                                                          ? _remoteSettingsManager->GetSuperAdChestSets()
                                                          : Settings().SuperAdChestSets;
    if (containers.empty()) {
        return {};
    }
    // Unlike the ad chests, these do not repeat: numbers past the end stay on the last container.
    const auto index = std::clamp<int>(num, 0, static_cast<int>(containers.size()) - 1);
    // GetChestItemsCopy is skipped here, so a kind that IsValid rejects as configured is paid in
    // coins.
    return GrantableOrCoins(DrawValid(containers[index].Items));
}

std::vector<ChestSetItem> ChestManager::GetStarChest(int num) {
    const ChestSetSettings& settings = Settings();
    const int count = static_cast<int>(settings.StarChestSets.size());
    if (count == 0) {
        return {};
    }
    const std::vector<ChestSet>& cycle = settings.StarChestCycleSets;
    if (num < count || cycle.empty()) {
        // Without a cycle the last fixed chest repeats for all higher numbers, and negative
        // numbers use the first.
        return DrawChest(settings.StarChestSets[std::clamp(num, 0, count - 1)].Items);
    }
    // The number is at least the count here, so the difference cannot be negative. With 5 fixed
    // chests and a cycle of 3, number 9 gives 4 % 3 = 1, the second cycle set.
    return TakeWholeSet(cycle[(num - count) % cycle.size()]);
}

std::vector<ChestSetItem> ChestManager::GetDailyReward(EDay day) {
    if (_remoteSettingsManager->IsRewardForDayAvailable(day)) {
        return DrawChest(_remoteSettingsManager->GetRewardForDaySets(day));
    }
    return DrawChest(Settings().GetRewardDaySets(static_cast<int>(day)));
}

std::vector<ChestSetItem> ChestManager::GetChallengeChest() {
    const std::vector<ChestSetContainer>& containers = Settings().ChallengeGiftSets;
    if (containers.empty()) {
        return {};
    }
    // Chance enters twice: the container is picked with equal odds, then its sets are drawn by
    // DrawChest.
    return DrawChest(containers[Random::Range(0, static_cast<int>(containers.size()))].Items);
}

std::vector<ChestSetItem> ChestManager::GetResourcesReward(int num) {
    const std::shared_ptr<IMultipleTest> test = _abTestManager->GetRunningMultipleTest(StarsChestTest);
    // With no test running, the time option applies, so players outside the experiment still get a
    // reward.
    const std::string option = test ? test->GetOptionValue() : std::string(TimeBoostersTest);
    const bool isKnownOption = option == TimeBoostersTest || option == HardBoostersTest;
    std::vector<ChestSet> sets;
    if (_remoteSettingsManager->IsResourcesChestSetAvailable()) {
        sets = _remoteSettingsManager->GetResourcesChestSet();
    } else if (isKnownOption) {
        sets = Settings().WinStarChestSettings.TimeResources;
    }
    const int count = static_cast<int>(sets.size());
    // An unknown option gives nothing even when remote sets exist. Ruling out negative numbers and
    // an empty list here keeps the remainders below valid.
    if (count == 0 || !isKnownOption || num < 0) {
        return {};
    }
    // Under the hard option the first two chests come once, and the others repeat.
    int index = num % count;
    if (option == HardBoostersTest && num >= count) {
        // With 5 sets, numbers 5, 6, 7 and 8 give indices 2, 3, 4 and 2. With one or two sets
        // there is nothing left to repeat after the opening ones, so the last set is used.
        index = count > 2 ? (num - 2) % (count - 2) + 2 : count - 1;
    } else if (option == HardBoostersTest) {
        index = num;
    }
    std::vector<ChestSetItem> items = GetChestItemsCopy(sets[index].ChestItems);
    // Locked items vanish here instead of turning into 15 coins each. Only when none remains does
    // the chest pay a single stack of 30.
    std::erase_if(items, [this](const ChestSetItem& item) { return !IsValid(item); });
    if (items.empty()) {
        items.push_back(Coins(EmptyChestCoins));
    }
    return items;
}

// The pipeline

std::vector<ChestSetItem> ChestManager::DrawValid(const std::vector<ChestSet>& sets) const {
    std::vector<ChestSetItem> items;
    for (int attempt = 0; attempt <= MaxRedraws; ++attempt) {
        // Each attempt starts over with all sets, since keeping part of a rejected draw could keep
        // the repeated or locked kind.
        items.clear();
        for (const ChestSet& set : sets) {
            if (const ChestSetItem* item = set.GetRandomItem()) {
                items.push_back(*item);
            }
        }
        if (ValidateItems(items)) {
            break;
        }
    }
    // If no attempt passes, the last draw is returned as it is. Callers therefore still have to
    // replace the items that cannot be granted, and a repeated kind may remain.
    return items;
}

std::vector<ChestSetItem> ChestManager::GetChestItemsCopy(const std::vector<ChestSetItem>& items) const {
    const bool isRework = _abTestManager->IsBoostersRework();
    std::vector<ChestSetItem> copies;
    for (const ChestSetItem& item : items) {
        ChestSetItem copy = item.Clone();
        if (isRework) {
            // Conversion comes before resolution and sees the configured kind. The kind that a
            // random item resolves to is not converted again.
            copy.ItemType = EnumExtensions::ConvertToABTestItem(copy.ItemType);
        }
        copy.ItemType = ResolveRandom(copy.ItemType);
        copies.push_back(copy);
    }
    return copies;
}

std::vector<ChestSetItem> ChestManager::ReplaceInvalid(std::vector<ChestSetItem> items) const {
    for (ChestSetItem& item : items) {
        if (!IsValid(item)) {
            item = Coins(LockedItemCoins);
        }
    }
    return items;
}

std::vector<ChestSetItem> ChestManager::GrantableOrCoins(std::vector<ChestSetItem> items) const {
    items = ReplaceInvalid(std::move(items));
    if (items.empty()) {
        items.push_back(Coins(EmptyChestCoins));
    }
    return items;
}

std::vector<ChestSetItem> ChestManager::DrawChest(const std::vector<ChestSet>& sets) const {
    // The order is essential: the draw judges kinds as configured, the copy may change them, and
    // only the last step judges what the player would really receive.
    return GrantableOrCoins(GetChestItemsCopy(DrawValid(sets)));
}

// Weights and the rule against repeated kinds play no part here, so a set may give the same kind
// twice.
std::vector<ChestSetItem> ChestManager::TakeWholeSet(const ChestSet& set) const {
    return GrantableOrCoins(GetChestItemsCopy(set.ChestItems));
}

// Rules of the items

bool ChestManager::ValidateItems(const std::vector<ChestSetItem>& items) const {
    std::set<ChestSetItemType> kinds;
    for (const ChestSetItem& item : items) {
        // The insertion reports whether the kind is new, so one pass checks both rules. Two coin
        // items fail even though each is valid alone, while an empty list passes and ends the
        // redraws at once.
        if (!IsValid(item) || !kinds.insert(item.ItemType).second) {
            return false;
        }
    }
    return true;
}

bool ChestManager::IsValid(const ChestSetItem& item) const {
    if (item.ItemType == ChestSetItemType::Coin || item.ItemType == ChestSetItemType::Medal) {
        return true;
    }
    if (IsLifeKind(item.ItemType)) {
        // Life items make sense only while access to the game is limited by energy, so under other
        // access types they count as locked.
        return _saveManager->GetActiveStorage().GetCurrentGameAccess() == EGameAccessType::Energy;
    }
    const int unlockLevel = UnlockLevelOf(item.ItemType);
    // The sentinel is tested on its own, so a missing booster or bonus is refused whatever level
    // is saved.
    return unlockLevel != NotGrantable && _saveManager->GetActiveStorage().GetCurrentLevel() >= unlockLevel;
}

int ChestManager::UnlockLevelOf(ChestSetItemType kind) const {
    BoosterType booster = BoosterType::None;
    BonusType bonus = BonusType::Acceleration;
    // The helpers report success and fill in the type, so the initial values above are mere
    // placeholders. A timed booster shares the unlock level of its ordinary form.
    if (EnumExtensions::GetBoosterType(kind, booster) || EnumExtensions::GetBoosterInfinityType(kind, booster)) {
        const std::shared_ptr<IBooster> found = _boosterManager->GetBooster(booster);
        return found ? found->BalanceSettings().UnlockLevel : NotGrantable;
    }
    if (EnumExtensions::GetBonusType(kind, bonus)) {
        const std::shared_ptr<IBonus> found = _bonusManager->GetBonus(bonus);
        return found ? found->BalanceSettings().UnlockLevel : NotGrantable;
    }
    return NotGrantable;
}

// Coins, lives and medals match no branch and are passed over without a message. Validity is not
// checked again, so the list should come from the chest methods above.
void ChestManager::ApplyChest(const std::vector<ChestSetItem>& chestItems, EChestType /*chestType*/) {
    for (const ChestSetItem& item : chestItems) {
        BoosterType booster = BoosterType::None;
        BonusType bonus = BonusType::Acceleration;
        if (EnumExtensions::GetBoosterType(item.ItemType, booster)) {
            _boosterManager->IncreaseBoosterCount(booster, item.Count);
        } else if (EnumExtensions::GetBoosterInfinityType(item.ItemType, booster)) {
            // Unlimited time comes in minutes.
            _boosterManager->IncreaseBoosterInfinityTime(booster, static_cast<float>(item.Count) / 60.0f);
        } else if (EnumExtensions::GetBonusType(item.ItemType, bonus)) {
            _bonusManager->IncreaseBonusCount(bonus, item.Count);
        }
    }
}

// Booster and bonus forms of one effect share an analytics kind and are summed: 2
// AccelerationBooster and 3 AccelerationBonus items are reported as 5 Accelerator. Kinds absent
// from the table are left out.
std::map<EAnalyticsItemType, int> ChestManager::ConvertIntoAnalyticItems(const std::vector<ChestSetItem>& chestItems) {
    using enum ChestSetItemType;
    using Analytics = EAnalyticsItemType;
    static const std::map<ChestSetItemType, EAnalyticsItemType> kinds{
        {Coin, Analytics::Coin},
        {LifeRestore, Analytics::LifeRestore},
        {LifeIncreaseMax, Analytics::LifeIncreaseMax},
        {LifeInfinity, Analytics::LifeInfinity},
        {Medal, Analytics::ChallengeMedal},
        {AccelerationBooster, Analytics::Accelerator},
        {AccelerationBonus, Analytics::Accelerator},
        {ProductionVanBooster, Analytics::SuperVan},
        {FireworksStrikeBooster, Analytics::Fireworks},
        {FireworksStrikeBonus, Analytics::Fireworks},
        {SuperWorkerBooster, Analytics::SuperWorker},
        {SuperWorkerBonus, Analytics::SuperWorker},
        {QuickResourcesBooster, Analytics::ResourcesDelivery},
        {QuickResourcesBonus, Analytics::ResourcesDelivery},
        {AccelerationBoosterInfinity, Analytics::AcceleratorInfinity},
        {ProductionVanBoosterInfinity, Analytics::SuperVanInfinity},
        {SuperWorkerBoosterInfinity, Analytics::SuperWorkerInfinity},
        {QuickResourcesBoosterInfinity, Analytics::ResourcesDeliveryInfinity},
        {FireworksStrikeBoosterInfinity, Analytics::FireworksInfinity},
    };
    std::map<EAnalyticsItemType, int> result;
    for (const ChestSetItem& item : chestItems) {
        if (const auto kind = kinds.find(item.ItemType); kind != kinds.end()) {
            // Each raise of the maximum counts once, whatever its count.
            result[kind->second] += item.ItemType == LifeIncreaseMax ? 1 : item.Count;
        }
    }
    return result;
}

// The level-chest schedule

bool ChestManager::IsLevelChestAvailable(int currentLevel, int maxLevel) {
    return currentLevel > 0 && currentLevel < maxLevel &&
           currentLevel + 1 >= GetLevelChestNextAvailableLevel(currentLevel);
}

// With a step of 5 and no overrides, level 12 starts from 10 and moves to 15 if the chest of 10 is
// already opened. The step must be positive, as it is both the divisor and the advance of the
// loop.
int ChestManager::GetLevelChestNextAvailableLevel(int currentLevel) {
    const int step = GetLevelCompleteCount();
    const std::vector<int> overrides = GetLevelChestOverridedLevels();
    const std::vector<int> opened = _saveManager->GetActiveStorage().GetLevelOpenChestList();
    const int base = currentLevel / step * step;
    // Below the first full step the base is 0, which is no chest level, so the first step stands
    // in for it.
    int level = std::max(base == 0 ? step : base, Highest(overrides));
    while (Contains(opened, level)) {
        level += step;
    }
    const int override = GetNextOverridedLevel();
    // An unopened override may fall before the regular level and then comes first; 0 means there
    // is none and must not enter the minimum.
    return override != 0 ? std::min(level, override) : level;
}

// Lists the last opened chest, then the overrides still ahead, then regular levels until the count
// is reached. With step 5, no overrides, 10 opened last and 12 levels completed, a count of 4
// gives 10, 15, 20 and 25. The count limits only the regular levels, so the first two groups may
// exceed it.
std::vector<int> ChestManager::GetLevelChestLevels(int count) {
    const int step = GetLevelCompleteCount();
    const std::vector<int> overrides = GetLevelChestOverridedLevels();
    const int lastOpened = GetLastOpenedLevelChest();
    const int completed = _levelCompletedManager->GetLevelCompletedCount();
    std::vector<int> levels;
    if (lastOpened != 0) {
        levels.push_back(lastOpened);
    }
    for (const int level : overrides) {
        if (level >= completed && level != lastOpened) {
            levels.push_back(level);
        }
    }
    int next = step + Highest(overrides);
    if (completed > next) {
        // A completed level that is itself a multiple of the step stays in the list unless it was
        // added above; otherwise the next multiple follows.
        next = completed % step == 0 && !Contains(levels, completed) ? completed : (completed / step + 1) * step;
    }
    for (; static_cast<int>(levels.size()) < count; next += step) {
        levels.push_back(next);
    }
    return levels;
}

int ChestManager::GetNextOverridedLevel() {
    const std::vector<int> opened = _saveManager->GetActiveStorage().GetLevelOpenChestList();
    const int highestOpened = Highest(opened);
    for (const int level : GetLevelChestOverridedLevels()) {
        // Overrides below the highest opened chest are passed over for good. With overrides 3, 7
        // and 12 and chests 3 and 10 opened, the answer is 12, not 7.
        if (level >= highestOpened && !Contains(opened, level)) {
            return level;
        }
    }
    return 0;
}

int ChestManager::GetLastOpenedLevelChest() const {
    return Highest(_saveManager->GetActiveStorage().GetLevelOpenChestList());
}

int ChestManager::GetLevelCompleteCount() {
    return Settings().LevelCompleteCount;
}

std::vector<int> ChestManager::GetLevelChestOverridedLevels() {
    return Settings().LevelChestOverridedLevels;
}

// Ads and the win window

int ChestManager::GetAdChestMinimumLevel() const {
    const AdSettings* settings = _adSystem ? _adSystem->Settings() : nullptr;
    // The ad system is an optional dependency, so both it and its settings may be missing. The
    // huge value then puts the minimum level out of reach.
    return settings ? settings->AdChestMinimumLevel() : std::numeric_limits<int>::max();
}

int ChestManager::GetAdChestIntervalInSeconds() const {
    const AdSettings* settings = _adSystem ? _adSystem->Settings() : nullptr;
    return settings ? settings->AdChestIntervalInMinutes() * 60 : std::numeric_limits<int>::max();
}

int ChestManager::GetSuperAdChestCount() {
    return Settings().SuperAdChestCount;
}

bool ChestManager::GetSuperAdChestEnabled() {
    return Settings().SuperAdEnabled;
}

int ChestManager::GetSuperAdChestShowLevel() {
    return Settings().SuperAdChestShowLevel;
}

int ChestManager::GetWinStarChestCapacity() {
    return Settings().WinStarChestSettings.ChestCapacity;
}

std::vector<int> ChestManager::GetWinStarChestStarCapacities(int levelIndex) {
    const WinStarChestSettings& settings = Settings().WinStarChestSettings;
    const auto custom =
        std::ranges::find(settings.CustomStarSettings, levelIndex, &WinStarChestCustomStarSettings::LevelIndex);
    // A custom entry replaces the default list as a whole; the two are not merged star by star.
    return custom != settings.CustomStarSettings.end() ? custom->StarCapacity : settings.DefaultStarCapacity;
}

int ChestManager::GetWinStarChestStarCapacity(int levelIndex, int starIndex) {
    const std::vector<int> capacities = GetWinStarChestStarCapacities(levelIndex);
    // The empty case must leave first, because the size is unsigned and subtracting 1 from zero
    // would wrap around to a huge upper bound.
    if (capacities.empty()) {
        return 0;
    }
    return capacities[std::clamp<size_t>(starIndex, 0, capacities.size() - 1)];
}

int ChestManager::GetResourcesChestThreshold(int num) {
    const std::vector<int>& thresholds = Settings().ResourcesChestThreshold;
    // Guards the same unsigned subtraction as in the star capacities. Numbers past the end use the
    // last threshold.
    if (thresholds.empty()) {
        return 0;
    }
    return thresholds[std::clamp<size_t>(num, 0, thresholds.size() - 1)];
}

// Developer tools

void ChestManager::RegisterCheats() {
    _cheatSystem->RegisterCheat({
        .Actions = {{[this](const CheatValue&) {
            _saveManager->GetActiveStorage().IncreaseWinStarChestSerialNumber();
        }}},
        .Id = std::string(SerialNumberCheat),
        .LocalKitId = "ui.windows.dev_menu.cheat.win_star_chest.increase_serial_number",
    });
    _cheatSystem->RegisterCheat({
        .Switchable = true,
        .Arguments = {1, 5, 29},
        .Actions = {{[this](const CheatValue& value) {
            ISaveStorage& storage = _saveManager->GetActiveStorage();
            // The argument is added to the saved count, so a count of 4 with argument 5 becomes 9.
            storage.SetWinStarChestItemsCount(storage.GetWinStarChestItemsCount() + value.As<int>());
        }}},
        .Id = std::string(ItemsCountCheat),
        .LocalKitId = "ui.windows.dev_menu.cheat.win_star_chest.set_items_count",
    });
}

}  // namespace Game
