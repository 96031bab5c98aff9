#pragma once

#include <limits>
#include <map>

#include "analytics/analytics_enums.h"
#include "core/prelude.h"
#include "meta/chests/chest_types.h"
#include "meta/chests/level_chest_set.h"
#include "meta/rewards/day.h"

namespace Game {

class ABTestManager;
class AdSystem;
class BonusManager;
class BoosterManager;
class CheatSystem;
class EconomicSystem;
class IEvent;
class ISaveManager;
class LevelCompletedManager;
class RemoteSettingsManager;
struct ChestSetSettings;

/// Draws every reward that comes as a handful of items from the weighted chest tables of the current economy, or of
/// the chest patch where it has them: one item from each set, drawn again until no kind repeats and all can be
/// granted, random kinds resolved, and whatever the player cannot use yet turned into coins. Callers grant the items.
///
/// It keeps nothing: each call reads the economy, the patch and the experiments afresh.
class ChestManager final : public Service, public IDisposable {
public:
    static constexpr std::string_view TimeBoostersTest = "Time_boosters";
    static constexpr std::string_view HardBoostersTest = "Hard_boosters";

    // Chests

    LevelChestSet GetLevelChest(int level);
    std::vector<ChestSetItem> GetAdChest(int num);
    /// The configured items themselves, neither converted nor resolved.
    std::vector<ChestSetItem> GetSuperAdChest(int num);
    std::vector<ChestSetItem> GetStarChest(int num);
    std::vector<ChestSetItem> GetDailyReward(EDay day);
    std::vector<ChestSetItem> GetChallengeChest();
    std::vector<ChestSetItem> GetResourcesReward(int num);
    /// A new draw on every call.
    std::vector<ChestSetItem> GetEventReward(const IEvent& event);
    std::vector<ChestSetItem> GetEventConsolation(const IEvent& event);

    // Rules of the items

    /// Every item can be granted and no kind is there twice.
    bool ValidateItems(const std::vector<ChestSetItem>& items) const;
    bool IsValid(const ChestSetItem& item) const;
    static std::map<EAnalyticsItemType, int> ConvertIntoAnalyticItems(const std::vector<ChestSetItem>& chestItems);
    /// Grants the booster, unlimited-booster and bonus items; the caller grants the rest.
    void ApplyChest(const std::vector<ChestSetItem>& chestItems, EChestType chestType);

    // The level-chest schedule

    bool IsLevelChestAvailable(int currentLevel, int maxLevel);
    int GetLevelChestNextAvailableLevel(int currentLevel);
    std::vector<int> GetLevelChestLevels(int count);
    int GetNextOverridedLevel();
    int GetLastOpenedLevelChest() const;
    int GetLevelCompleteCount();
    std::vector<int> GetLevelChestOverridedLevels();

    // Ads and the win window

    /// The largest integer while the ads have no settings.
    int GetAdChestMinimumLevel() const;
    int GetAdChestIntervalInSeconds() const;
    int GetSuperAdChestCount();
    bool GetSuperAdChestEnabled();
    int GetSuperAdChestShowLevel();
    int GetWinStarChestCapacity();
    std::vector<int> GetWinStarChestStarCapacities(int levelIndex);
    /// The last capacity for a star beyond the list.
    int GetWinStarChestStarCapacity(int levelIndex, int starIndex);
    int GetResourcesChestThreshold(int num);

    void Dispose() override;

private:
    void Construct() override;
    void RegisterCheats();
    const ChestSetSettings& Settings();

    std::vector<ChestSetItem> DrawValid(const std::vector<ChestSet>& sets) const;
    std::vector<ChestSetItem> GetChestItemsCopy(const std::vector<ChestSetItem>& items) const;
    std::vector<ChestSetItem> ReplaceInvalid(std::vector<ChestSetItem> items) const;
    /// Invalid items replaced by coins, and coins for a chest of nothing.
    std::vector<ChestSetItem> GrantableOrCoins(std::vector<ChestSetItem> items) const;
    /// The whole pipeline over a container's sets.
    std::vector<ChestSetItem> DrawChest(const std::vector<ChestSet>& sets) const;
    /// Every item of one set, converted and resolved.
    std::vector<ChestSetItem> TakeWholeSet(const ChestSet& set) const;
    /// The event's own reward when it carries one, else the container of its id, else the default one.
    EventChestSetContainer ChooseEventChest(const IEvent& event) const;
    /// The consolation set that the event's progress has reached.
    std::vector<ChestSetItem> ConsolationCandidate(const IEvent& event,
                                                   const std::vector<EventConsolationChestSet>& sets) const;

    static constexpr int NotGrantable = std::numeric_limits<int>::max();
    /// The unlock level of the booster or bonus that the kind grants, `NotGrantable` when the player has none such.
    int UnlockLevelOf(ChestSetItemType kind) const;

    Inject<ISaveManager> _saveManager;
    Inject<BoosterManager> _boosterManager;
    Inject<BonusManager> _bonusManager;
    Inject<RemoteSettingsManager> _remoteSettingsManager;
    Inject<LevelCompletedManager> _levelCompletedManager;
    Inject<ABTestManager> _abTestManager;
    Inject<EconomicSystem> _economicSystem;
    Inject<CheatSystem> _cheatSystem;
    InjectOptional<AdSystem> _adSystem;
};

}  // namespace Game
