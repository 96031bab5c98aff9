/*
 * Gives the game named, typed access to its saved values by turning a method call into a container
 * operation on one entry of `SaveKeys`. A plain getter reads its key and a plain setter overwrites
 * it, while a few methods write only when the entry is absent, raise a counter, test for presence
 * or remove the entry. Flags and records that exist per level, day or id use the same scheme with
 * an index added to the key. The container is the one shared state, so two methods affect each
 * other exactly when they use the same key. Most of the order rules concern values carried over
 * from older saves, such as the password and the energy markers.
 */
#pragma once

#include <algorithm>

#include "meta/rewards/day.h"
#include "save/storage/save_container.h"
#include "save/storage/save_keys.h"

namespace Game {

/// The typed view of one save container, so that nobody spells a key. Ask `ISaveManager` for it at every use.
///
/// Changes stay in memory until the manager writes. A record that a getter returns is the caller's own copy.
/// Operations on the records of other floors are templates only so that this header can do without those records.
class ISaveStorage : public SaveContainer {
public:
    // Progress

    int GetCurrentLevel() const { return Read(SaveKeys::CurrentLevel); }
    // Overwrites without a range check or a comparison with the old level, so a lower number is
    // stored as readily as a higher one. Code that must not undo progress has to compare with
    // `GetCurrentLevel` first.
    void SetCurrentLevel(int value) { Write(SaveKeys::CurrentLevel, value); }
    // For start-up defaults: a level that is already stored wins. After `SetCurrentLevel(5)`, a
    // call with 1 leaves 5 in place, whereas the plain setter would throw the player back to level
    // 1. It can therefore run at each launch.
    void InitializeCurrentLevel(int value) { WriteIfAbsent(SaveKeys::CurrentLevel, value); }
    // The random, strike and Halloween levels each have a key of their own next to the current
    // level. Moving one of them leaves the others as they were, so a caller that switches the kind
    // of level updates each number it needs.
    int GetRandomLevel() const { return Read(SaveKeys::RandomLevel); }
    void SetRandomLevel(int value) { Write(SaveKeys::RandomLevel, value); }
    int GetStrikeLevel() const { return Read(SaveKeys::StrikeLevel); }
    void SetStrikeLevel(int value) { Write(SaveKeys::StrikeLevel, value); }
    int GetHalloweenLevel() const { return Read(SaveKeys::HalloweenLevel); }
    void SetHalloweenLevel(int value) { Write(SaveKeys::HalloweenLevel, value); }
    ELevelType GetTypeLevel() const { return Read(SaveKeys::TypeLevel); }
    // The level type is stored apart from the level numbers. Nothing here ties the two together,
    // so a caller that changes both makes two calls, and a reader between them sees the new type
    // with the old number.
    void SetTypeLevel(ELevelType value) { Write(SaveKeys::TypeLevel, value); }
    GameState GetLastGameState() const { return Read(SaveKeys::LastGameState); }
    void SetLastGameState(GameState value) { Write(SaveKeys::LastGameState, value); }
    // Sets a starting state for a save that has none. Using `SetLastGameState` for this at
    // start-up would wipe out the state the previous session left behind.
    void InitializeLastGameState(GameState value) { WriteIfAbsent(SaveKeys::LastGameState, value); }
    bool GetIsCurrentLevelWithHintTutorial() const { return Read(SaveKeys::IsCurrentLevelWithHintTutorial); }
    void SetIsCurrentLevelWithHintTutorial(bool value) { Write(SaveKeys::IsCurrentLevelWithHintTutorial, value); }
    int GetLevelsFailCount() const { return Read(SaveKeys::LevelsFailCount); }
    // Passes the name of the key rather than the key itself, as the counter methods here do.
    // Because no typed key goes along, the compiler does not check the value type, so point
    // `Increase` only at entries declared as whole numbers.
    void IncreaseLevelsFailCount() { Increase(SaveKeys::LevelsFailCount.Name); }
    // The default template argument is what delays the work: `Read(Key)` depends on `Key`, so it
    // is compiled at the first call and not when this header is included. Callers write no
    // template argument, but the file that calls must include the full definition of the record,
    // or the call does not compile. Plain `auto` also drops any reference, which is why the result
    // is a separate object.
    template <auto& Key = SaveKeys::LevelCompletedSettings>
    auto GetLevelCompletedSettings() const {
        return Read(Key);
    }
    // `ValueOf<Key>` names the record type that belongs to the key, so a record of another type is
    // rejected at compile time unless it converts. To change one field, read the record, change
    // the copy and pass the whole copy back here; changing the copy alone stores nothing.
    template <auto& Key = SaveKeys::LevelCompletedSettings>
    void SetLevelCompletedSettings(const ValueOf<Key>& value) {
        Write(Key, value);
    }
    template <auto& Key = SaveKeys::LastLeveltimeSettings>
    auto GetLastLeveltimeSettings() const {
        return Read(Key);
    }
    template <auto& Key = SaveKeys::LastLeveltimeSettings>
    void SetLastLeveltimeSettings(const ValueOf<Key>& value) {
        Write(Key, value);
    }
    // The value type comes from the key and not from this signature. If the type in `SaveKeys`
    // changes, the getter and the setter follow together, and callers that named the old type stop
    // compiling.
    template <auto& Key = SaveKeys::FirstStartLevelTime>
    auto GetFirstStartLevelTime() const {
        return Read(Key);
    }
    template <auto& Key = SaveKeys::FirstStartLevelTime>
    void SetFirstStartLevelTime(const ValueOf<Key>& value) {
        Write(Key, value);
    }
    int GetLastDifficultyChangedLevel() const { return Read(SaveKeys::LastDifficultyChangedLevel); }
    void SetLastDifficultyChangedLevel(int value) { Write(SaveKeys::LastDifficultyChangedLevel, value); }
    int GetLowDifficultyLevelsCount() const { return Read(SaveKeys::LowDifficultyLevelsCount); }
    // Replaces the count outright, which is the way to reset it;
    // `IncreaseLowDifficultyLevelsCount` works on the same entry and carries on from whatever was
    // set here.
    void SetLowDifficultyLevelsCount(int value) { Write(SaveKeys::LowDifficultyLevelsCount, value); }
    void IncreaseLowDifficultyLevelsCount() { Increase(SaveKeys::LowDifficultyLevelsCount.Name); }
    int GetStarCount() const { return Read(SaveKeys::StarCount); }
    void SetStarCount(int value) { Write(SaveKeys::StarCount, value); }
    int GetStarAppearCount() const { return Read(SaveKeys::StarAppearCount); }
    void SetStarAppearCount(int value) { Write(SaveKeys::StarAppearCount, value); }
    bool GetFirstStarEvent() const { return Read(SaveKeys::FirstStarEvent); }
    // Takes no value because the flag can only be raised through this method. A second call writes
    // `true` again and changes nothing. `SetCollectStarEvent` differs in that it can also lower
    // its flag.
    void SetFirstStarEvent() { Write(SaveKeys::FirstStarEvent, true); }
    bool GetCollectStarEvent() const { return Read(SaveKeys::CollectStarEvent); }
    void SetCollectStarEvent(bool value) { Write(SaveKeys::CollectStarEvent, value); }
    bool GetFirstEventLoaded() const { return Read(SaveKeys::FirstEventLoaded); }
    void SetFirstEventLoaded() { Write(SaveKeys::FirstEventLoaded, true); }
    bool GetFirstEventLevelStarted() const { return Read(SaveKeys::FirstEventLevelStarted); }
    void SetFirstEventLevelStarted() { Write(SaveKeys::FirstEventLevelStarted, true); }
    bool IsSkipComics() const { return Read(SaveKeys::SkipComics); }
    void SetSkipComics(bool value) { Write(SaveKeys::SkipComics, value); }
    int GetFailLevelCount(int level, ELevelType levelType) const;
    void SetFailLevelCount(int level, int failCount, ELevelType levelType);
    void IncreaseFailLevelCount(int level, ELevelType levelType);
    // Asks whether an entry exists under the name built for this level, without decoding the
    // record. That is why it needs no record type and is no template. Check it before
    // `GetLevelDifficultyData` when a missing record must be told apart from one that merely holds
    // default values.
    bool IsLevelDifficultyDataInitialized(int level) const { return Has(SaveKeys::LevelDifficulty.NameAt(level)); }
    // The level is part of the entry's name, so each level has its own record. Data written for
    // level 12 is not found when asking for level 13.
    template <auto& Key = SaveKeys::LevelDifficulty>
    auto GetLevelDifficultyData(int level) const {
        return ReadAt(Key, level);
    }
    // Reader, writer and `IsLevelDifficultyDataInitialized` must all start from
    // `SaveKeys::LevelDifficulty` and the same level number. If one of them used another key or
    // counted levels from a different base, the check would answer for the wrong entry.
    template <auto& Key = SaveKeys::LevelDifficulty>
    void SetLevelDifficultyData(int level, const ValueOf<Key>& data) {
        WriteAt(Key, level, data);
    }
    bool GetIsTutorialAlreadyVisible(std::string_view id) const { return ReadAt(SaveKeys::TutorialVisible, id); }
    // Marks one id as seen and leaves the flags of other ids alone. The id goes into the entry's
    // name, so renaming an id in the game makes a player who has seen that tutorial look as if
    // they had not.
    void SetIsTutorialAlreadyVisible(std::string_view id) { WriteAt(SaveKeys::TutorialVisible, id, true); }
    // Level tutorials have a separate key from the tutorials above. The same id may therefore be
    // used in both groups, and marking it in one does not mark it in the other.
    bool GetIsLevelTutorialAlreadyVisible(std::string_view id) const { return ReadAt(SaveKeys::LevelTutorial, id); }
    void SetIsLevelTutorialAlreadyVisible(std::string_view id) { WriteAt(SaveKeys::LevelTutorial, id, true); }
    bool GetIsDialogueDone(std::string_view id) const { return ReadAt(SaveKeys::DialogueDone, id); }
    void SetIsDialogueDone(std::string_view id) { WriteAt(SaveKeys::DialogueDone, id, true); }
    bool GetIsHardLevelTutorialShown(bool isVeryHard) const {
        // Picks between two independent entries: `true` reads the flag for very hard levels,
        // `false` the one for hard levels. Both keys must keep the same type, since the two
        // branches of the conditional have to yield one type for `Read`.
        return Read(isVeryHard ? SaveKeys::VeryHardLevelTutorial : SaveKeys::HardLevelTutorial);
    }
    void SetIsHardLevelTutorialShown(bool isVeryHard) {
        // Must choose the key exactly as the getter does. With the branches swapped in one of
        // them, showing the hard tutorial would mark the very hard one as shown, and the hard one
        // would come up again.
        Write(isVeryHard ? SaveKeys::VeryHardLevelTutorial : SaveKeys::HardLevelTutorial, true);
    }

    // Challenge levels

    int GetCurrentChallengePoint() const { return Read(SaveKeys::CurrentChallengePoint); }
    void SetCurrentChallengePoint(int value) { Write(SaveKeys::CurrentChallengePoint, value); }
    bool GetChallengeLevelGenerate() const { return Read(SaveKeys::ChallengeLevelGenerate); }
    void SetChallengeLevelGenerate(bool value) { Write(SaveKeys::ChallengeLevelGenerate, value); }
    bool GetChallengeFirstEvent() const { return Read(SaveKeys::ChallengeFirstEvent); }
    void SetChallengeFirstEvent() { Write(SaveKeys::ChallengeFirstEvent, true); }
    bool IsDifficultChallengeLevel() const { return Read(SaveKeys::DifficultChallengeLevel); }
    void SetDifficultChallengeLevel(bool value) { Write(SaveKeys::DifficultChallengeLevel, value); }
    // The cached medal number and the medal count are two entries, and writing one does not touch
    // the other. A caller that wants them equal has to copy the value across itself.
    int GetCurrentChallengeMedalCached() const { return Read(SaveKeys::CurrentChallengeMedalCached); }
    void SetCurrentChallengeMedalCached(int value) { Write(SaveKeys::CurrentChallengeMedalCached, value); }
    int GetCurrentChallengeMedalCount() const { return Read(SaveKeys::CurrentChallengeMedalCount); }
    void SetCurrentChallengeMedalCount(int value) { Write(SaveKeys::CurrentChallengeMedalCount, value); }
    // The version is part of the question, so pass the same version text here and to
    // `IncreaseChallengeLevelSerialNumber`; otherwise the number read is not the one that was
    // raised.
    int GetChallengeLevelSerialNumber(std::string_view version) const;
    void IncreaseChallengeLevelSerialNumber(std::string_view version);

    // Switches

    std::string GetLocalizationAssetId(const std::string& fallback) const {
        // The fallback is only returned, not stored. Until `SetLocalizationAssetId` runs, a later
        // call with another fallback gives that other answer.
        return ReadOr(SaveKeys::LocalizationAssetId, fallback);
    }
    void SetLocalizationAssetId(const std::string& value) { Write(SaveKeys::LocalizationAssetId, value); }

    // Lives, coins, boosters and bonuses

    double GetLastPlayingTime() const { return Read(SaveKeys::LastPlayingTime); }
    void SetLastPlayingTime(double value) { Write(SaveKeys::LastPlayingTime, value); }
    // Keeps a stored time if there is one. Overwriting it at start-up would lose the moment the
    // player last played, and with it the length of the absence.
    void InitializeLastPlayingTime(double value) { WriteIfAbsent(SaveKeys::LastPlayingTime, value); }
    int GetLastLifeCount() const { return Read(SaveKeys::LastLifeCount); }
    void SetLastLifeCount(int value) { Write(SaveKeys::LastLifeCount, value); }
    // Gives a new save its first life count and leaves an existing count alone, zero included: a
    // player who left with 0 lives has a stored entry and does not get a refill from this call.
    void InitializeLastLifeCount(int value) { WriteIfAbsent(SaveKeys::LastLifeCount, value); }
    template <auto& Key = SaveKeys::EnergyManagerSettings>
    auto GetEnergyManagerSettings() const {
        return Read(Key);
    }
    template <auto& Key = SaveKeys::EnergyManagerSettings>
    void SetEnergyManagerSettings(const ValueOf<Key>& value) {
        Write(Key, value);
    }
    // Counterpart of the setter for first use: settings already in the save stay as they are. New
    // default settings in the game thus reach only players without a stored record; to change the
    // others, read the record and use `SetEnergyManagerSettings`.
    template <auto& Key = SaveKeys::EnergyManagerSettings>
    void InitializeEnergyManagerSettings(const ValueOf<Key>& value) {
        WriteIfAbsent(Key, value);
    }
    // The caller supplies the value for a save without this entry, and its type must match the
    // key's. Callers should agree on one fallback, because until something is stored each of them
    // sees its own.
    template <auto& Key = SaveKeys::StoredEnergy>
    auto GetStoredEnergy(const ValueOf<Key>& fallback) const {
        return ReadOr(Key, fallback);
    }
    template <auto& Key = SaveKeys::StoredEnergy>
    void SetStoredEnergy(const ValueOf<Key>& value) {
        Write(Key, value);
    }
    void SetCurrentGameAccess(EGameAccessType value) { Write(SaveKeys::CurrentGameAccess, value); }
    // The starting balance is the caller's choice and is not written by reading it. With nothing
    // stored, a call with 100 returns 100 and a call with 0 returns 0. A stored balance of 0 is an
    // entry like any other, so it is returned instead of the fallback.
    int GetCoinCount(int fallback) const { return ReadOr(SaveKeys::CoinCount, fallback); }
    // Stores the balance as given, with no lower limit. A caller that spends coins checks
    // beforehand that the balance covers the price.
    void SetCoinCount(int value) { Write(SaveKeys::CoinCount, value); }
    // Tests that the marker exists and ignores its value. Writing `false` under this key would
    // still count as migrated; only removing the entry makes the answer `false` again.
    bool HasEnergyMigratedFrom10() const { return Has(SaveKeys::EnergyMigratedFrom10.Name); }
    // Call it once the converted values have been set, not before. If the conversion stopped
    // halfway with the marker already in place, the next check would take the old values for
    // converted ones.
    void SetEnergyMigratedFrom10() { Write(SaveKeys::EnergyMigratedFrom10, true); }
    bool HasMigratedFromEnergyToLife() const { return Has(SaveKeys::MigratedFromEnergyToLife.Name); }
    // A separate marker from the one above, so a save can have passed one migration and not the
    // other. Each migration has to check its own.
    void SetMigratedFromEnergyToLife() { Write(SaveKeys::MigratedFromEnergyToLife, true); }
    template <auto& Key = SaveKeys::InGameNotification>
    auto GetInGameNotification() const {
        return Read(Key);
    }
    template <auto& Key = SaveKeys::InGameNotification>
    void SetInGameNotification(const ValueOf<Key>& value) {
        Write(Key, value);
    }
    // Deletes the entry instead of storing an empty record. It needs only the name, not the record
    // type, so it can be called from files that do not know that type.
    void RemoveInGameNotification() { Remove(SaveKeys::InGameNotification.Name); }
    template <auto& Key = SaveKeys::BoostersSettings>
    auto GetBoostersSettings() const {
        return Read(Key);
    }
    template <auto& Key = SaveKeys::BoostersSettings>
    void SetBoostersSettings(const ValueOf<Key>& value) {
        Write(Key, value);
    }
    template <auto& Key = SaveKeys::BonusesSettings>
    auto GetBonusesSettings() const {
        return Read(Key);
    }
    template <auto& Key = SaveKeys::BonusesSettings>
    void SetBonusesSettings(const ValueOf<Key>& value) {
        Write(Key, value);
    }
    template <auto& Key = SaveKeys::BoosterPromoHandlerSettings>
    auto GetBoosterPromoHandlerSettings() const {
        return Read(Key);
    }
    template <auto& Key = SaveKeys::BoosterPromoHandlerSettings>
    void SetBoosterPromoHandlerSettings(const ValueOf<Key>& value) {
        Write(Key, value);
    }
    template <auto& Key = SaveKeys::BriefingRecommendedBooster>
    auto GetBriefingRecommendedBooster() const {
        return Read(Key);
    }
    template <auto& Key = SaveKeys::BriefingRecommendedBooster>
    void SetBriefingRecommendedBooster(const ValueOf<Key>& value) {
        Write(Key, value);
    }
    /// Whatever was stored.
    EGameAccessType GetCurrentGameAccess() const { return EGameAccessType::Energy; }
    bool GetIsBoosterAlreadyUnlocked(int level) const { return ReadAt(SaveKeys::BoosterUnlocked, level); }
    // One flag per level number, and this method only raises it. The number must mean the same
    // here and in `GetIsBoosterAlreadyUnlocked`, as it forms part of the entry's name.
    void SetIsBoosterAlreadyUnlocked(int level) { WriteAt(SaveKeys::BoosterUnlocked, level, true); }

    // Chests and daily rewards

    int GetResourceChestItemsCount() const { return Read(SaveKeys::ResourceChestItemsCount); }
    // The number of collected items and the serial number of the chest are separate entries.
    // Opening a chest therefore takes two calls, one to set the items and one to raise the serial
    // number; neither implies the other.
    void SetResourceChestItemsCount(int value) { Write(SaveKeys::ResourceChestItemsCount, value); }
    int GetResourceChestSerialNumber() const { return Read(SaveKeys::ResourceChestSerialNumber); }
    void IncreaseResourceChestSerialNumber() { Increase(SaveKeys::ResourceChestSerialNumber.Name); }
    int GetWinStarChestItemsCount() const { return Read(SaveKeys::WinStarChestItemsCount); }
    void SetWinStarChestItemsCount(int value) { Write(SaveKeys::WinStarChestItemsCount, value); }
    int GetWinStarChestSerialNumber() const { return Read(SaveKeys::WinStarChestSerialNumber); }
    void IncreaseWinStarChestSerialNumber() { Increase(SaveKeys::WinStarChestSerialNumber.Name); }
    // Returns the list by value, so adding a level to the result does not store it. Use
    // `SetLevelOpenChest` for that, which also keeps a level from appearing twice.
    std::vector<int> GetLevelOpenChestList() const { return Read(SaveKeys::LevelOpenChestList); }
    double GetLastTimeAdChestOpened() const { return Read(SaveKeys::LastTimeAdChestOpened); }
    void SetLastTimeAdChestOpened(double value) { Write(SaveKeys::LastTimeAdChestOpened, value); }
    int GetLastLevelAdChestOpened() const { return Read(SaveKeys::LastLevelAdChestOpened); }
    void SetLastLevelAdChestOpened(int value) { Write(SaveKeys::LastLevelAdChestOpened, value); }
    // Star, level, ad and super ad chests are numbered separately, each with its own key. The
    // numbers are raised and not set here, so a caller cannot move one back by passing a smaller
    // value.
    int GetCurrentStarChestNumber() const { return Read(SaveKeys::CurrentStarChestNumber); }
    void IncreaseCurrentStarChestNumber() { Increase(SaveKeys::CurrentStarChestNumber.Name); }
    int GetCurrentLevelChestNumber() const { return Read(SaveKeys::CurrentLevelChestNumber); }
    void IncreaseCurrentLevelChestNumber() { Increase(SaveKeys::CurrentLevelChestNumber.Name); }
    int GetCurrentAdChestNumber() const { return Read(SaveKeys::CurrentAdChestNumber); }
    void IncreaseCurrentAdChestNumber() { Increase(SaveKeys::CurrentAdChestNumber.Name); }
    int GetCurrentSuperAdChestNumber() const { return Read(SaveKeys::CurrentSuperAdChestNumber); }
    void IncreaseCurrentSuperAdChestNumber() { Increase(SaveKeys::CurrentSuperAdChestNumber.Name); }
    int GetSuperAdChestLatestOpen() const { return Read(SaveKeys::SuperAdChestLatestOpen); }
    void SetSuperAdChestLatestOpen(int value) { Write(SaveKeys::SuperAdChestLatestOpen, value); }
    int GetBoosterChestScore() const { return Read(SaveKeys::BoosterChestScore); }
    // The limit at 0 belongs to `SetBoosterChestScore`: there `max(-3, 0)` stores 0 and `max(7,
    // 0)` stores 7. This method raises the stored number directly and does not go through that
    // limit.
    void IncreaseBoosterChestScore() { Increase(SaveKeys::BoosterChestScore.Name); }
    template <auto& Key = SaveKeys::DailyRewardsSettings>
    auto GetDailyRewardsSettings() const {
        return Read(Key);
    }
    template <auto& Key = SaveKeys::DailyRewardsSettings>
    void SetDailyRewardsSettings(const ValueOf<Key>& value) {
        Write(Key, value);
    }
    /// Adds the level to the list, once.
    void SetLevelOpenChest(int level);
    /// Stores a negative score as 0.
    void SetBoosterChestScore(int value) { Write(SaveKeys::BoosterChestScore, std::max(value, 0)); }
    template <auto& Key = SaveKeys::ReceivedDailyRewards>
    auto GetReceivedDailyRewards(EDay day) const {
        // The entry is indexed by the name of the day, not by the number of the enumerator.
        // Reordering `EDay` therefore does not move stored rewards to another day as long as
        // `NameOfDay` still returns the same text for each.
        return ReadAt(Key, NameOfDay(day));
    }
    template <auto& Key = SaveKeys::ReceivedDailyRewards>
    void SetReceivedDailyRewards(EDay day, const ValueOf<Key>& rewards) {
        // Replaces the whole record of that one day. To add a reward, start from what
        // `GetReceivedDailyRewards` returns, or the rewards noted earlier for the day are lost.
        // The index must come from `NameOfDay` here too, so that the getter finds the entry.
        WriteAt(Key, NameOfDay(day), rewards);
    }

    // Timed events

    int GetEventAttempt() const { return Read(SaveKeys::EventAttempt); }
    void SetEventAttempt(int value) { Write(SaveKeys::EventAttempt, value); }
    int GetEventMaxLevel() const { return Read(SaveKeys::EventMaxLevel); }
    void SetEventMaxLevel(int value) { Write(SaveKeys::EventMaxLevel, value); }
    std::vector<std::string> GetBlackListEvents() const { return Read(SaveKeys::BlackListEvents); }
    // Stores exactly the list it is given; it does not merge, sort or drop duplicates. To add one
    // event, read the list, append to the copy and write it back.
    void SetBlackListEvents(const std::vector<std::string>& value) { Write(SaveKeys::BlackListEvents, value); }
    std::vector<std::string> GetEndedEventsIds() const { return Read(SaveKeys::EndedEventsIds); }
    void SetEndedEventsIds(const std::vector<std::string>& value) { Write(SaveKeys::EndedEventsIds, value); }
    template <auto& Key = SaveKeys::RunningEvents>
    auto GetRunningEvents() const {
        return Read(Key);
    }
    // Despite the singular name, this replaces everything under the `RunningEvents` key. A caller
    // that passes a record with just the new event drops the others, so begin with the result of
    // `GetRunningEvents`.
    template <auto& Key = SaveKeys::RunningEvents>
    void SetRunningEvent(const ValueOf<Key>& value) {
        Write(Key, value);
    }
    int GetCollectEventItem() const { return Read(SaveKeys::CollectEventItem); }
    void SetCollectEventItem(int value) { Write(SaveKeys::CollectEventItem, value); }

    // Configuration and experiments

    void SetLevelGroup(GameLevelGroup value) { Write(SaveKeys::LevelGroup, value); }
    bool GetIsGroupLevel() const { return Read(SaveKeys::IsGroupLevel); }
    void SetIsGroupLevel() { Write(SaveKeys::IsGroupLevel, true); }
    EconomyGroup GetEconomyGroup() const { return Read(SaveKeys::EconomyGroup); }
    void SetEconomyGroup(EconomyGroup value) { Write(SaveKeys::EconomyGroup, value); }
    // The answer is fixed, whatever `SetIsReturnHome` has stored. `GetIsStarsABTest` and
    // `GetIsEventABTest` work the same way, so writing these three keys does not change what
    // callers of the getters see.
    bool GetIsReturnHome() const { return true; }
    void SetIsReturnHome(bool value) { Write(SaveKeys::IsReturnHome, value); }
    bool GetIsStarsABTest() const { return true; }
    void SetIsStarsABTest(bool value) { Write(SaveKeys::IsStarsABTest, value); }
    bool GetIsEventABTest() const { return true; }
    void SetIsEventABTest(bool value) { Write(SaveKeys::IsEventABTest, value); }
    bool GetIsNewCDN() const { return Read(SaveKeys::IsNewCDN); }
    void SetIsNewCDN(bool value) { Write(SaveKeys::IsNewCDN, value); }
    bool GetIsHintTutorial() const { return Read(SaveKeys::IsHintTutorial); }
    void SetIsHintTutorial(bool value) { Write(SaveKeys::IsHintTutorial, value); }
    // The optional lets a caller tell "no version" from a version with empty text. Test it before
    // use, as dereferencing an empty optional is undefined behaviour.
    std::optional<std::string> GetLatestABVersion() const { return Read(SaveKeys::LatestABVersion); }
    void SetLatestABVersion(const std::optional<std::string>& value) { Write(SaveKeys::LatestABVersion, value); }
    // The records of running AB, ABC and multiple tests lie under three keys, each with its own
    // type. Ending a test means changing the record that holds it; the other two are not searched
    // or updated.
    template <auto& Key = SaveKeys::RunningABTests>
    auto GetRunningABTests() const {
        return Read(Key);
    }
    template <auto& Key = SaveKeys::RunningABTests>
    void SetRunningABTests(const ValueOf<Key>& value) {
        Write(Key, value);
    }
    template <auto& Key = SaveKeys::RunningABCTests>
    auto GetRunningABCTests() const {
        return Read(Key);
    }
    template <auto& Key = SaveKeys::RunningABCTests>
    void SetRunningABCTests(const ValueOf<Key>& value) {
        Write(Key, value);
    }
    template <auto& Key = SaveKeys::RunningMultipleTests>
    auto GetRunningMultipleTests() const {
        return Read(Key);
    }
    template <auto& Key = SaveKeys::RunningMultipleTests>
    void SetRunningMultipleTests(const ValueOf<Key>& value) {
        Write(Key, value);
    }
    bool GetNeedUpdate() const { return Read(SaveKeys::NeedUpdate); }
    void SetNeedUpdate(bool value) { Write(SaveKeys::NeedUpdate, value); }
    std::string GetLatestRewardVersion() const { return Read(SaveKeys::LatestRewardVersion); }
    void SetLatestRewardVersion(const std::string& value) { Write(SaveKeys::LatestRewardVersion, value); }
    std::string GetLatestGameVersion() const { return Read(SaveKeys::LatestGameVersion); }
    void SetLatestGameVersion(const std::string& value) { Write(SaveKeys::LatestGameVersion, value); }
    std::string GetUaAbTestBalance() const { return Read(SaveKeys::UaAbTestBalance); }
    void SetUaAbTestBalance(const std::string& value) { Write(SaveKeys::UaAbTestBalance, value); }
    std::string GetUaAbTestPatchLevel() const { return Read(SaveKeys::UaAbTestPatchLevel); }
    void SetUaAbTestPatchLevel(const std::string& value) { Write(SaveKeys::UaAbTestPatchLevel, value); }
    std::string GetUaAbTestPatchStrike5() const { return Read(SaveKeys::UaAbTestPatchStrike5); }
    void SetUaAbTestPatchStrike5(const std::string& value) { Write(SaveKeys::UaAbTestPatchStrike5, value); }
    template <auto& Key = SaveKeys::SdkAvailabilityDescription>
    auto GetSdkAvailabilityDescription() const {
        return Read(Key);
    }
    template <auto& Key = SaveKeys::SdkAvailabilityDescription>
    void SetSdkAvailabilityDescription(const ValueOf<Key>& value) {
        Write(Key, value);
    }
    /// Mends the nameless group 5 of older saves into C.
    GameLevelGroup GetLevelGroup();
    bool GetIsUpdateMessageShowing(std::string_view message) const { return ReadAt(SaveKeys::UpdateMessage, message); }
    // The message itself selects the entry, so a message with different text has a flag of its own
    // and counts as not shown yet.
    void SetIsUpdateMessageShowing(std::string_view message) { WriteAt(SaveKeys::UpdateMessage, message, true); }

    // The content network

    template <auto& Key = SaveKeys::PackAddressablesCollectorSettings>
    auto GetPackAddressablesCollectorSettings() const {
        return Read(Key);
    }
    template <auto& Key = SaveKeys::PackAddressablesCollectorSettings>
    void SetPackAddressablesCollectorSettings(const ValueOf<Key>& value) {
        Write(Key, value);
    }
    // The record is read and written as a whole. Two callers that each read it, change a different
    // part and write it back overwrite one another: the later write keeps only its own change.
    // Finish one read and write before starting the next.
    template <auto& Key = SaveKeys::ETags>
    auto GetETags() const {
        return Read(Key);
    }
    template <auto& Key = SaveKeys::ETags>
    void SetETags(const ValueOf<Key>& value) {
        Write(Key, value);
    }
    template <auto& Key = SaveKeys::PrivacyPolicyInfo>
    auto GetPrivacyPolicyInfo() const {
        return Read(Key);
    }
    template <auto& Key = SaveKeys::PrivacyPolicyInfo>
    void SetPrivacyPolicyInfo(const ValueOf<Key>& value) {
        Write(Key, value);
    }
    bool GetForceAmazonCdn() const { return Read(SaveKeys::ForceAmazonCdn); }
    void SetForceAmazonCdn(bool value) { Write(SaveKeys::ForceAmazonCdn, value); }

    // Accounts

    bool IsUserRegister() const { return Read(SaveKeys::UserRegister); }
    // A setter, although its name has no `Set`: it raises the flag that `IsUserRegister` reads. It
    // stores neither a login nor a password, which have methods of their own.
    void UserRegister() { Write(SaveKeys::UserRegister, true); }
    std::optional<std::string> GetUserLogin() const { return Read(SaveKeys::UserLogin); }
    // Passing an empty optional records that there is no login, while the entry for registration
    // stays as it is. Signing a player out may therefore need more than this one call.
    void SetUserLogin(const std::optional<std::string>& value) { Write(SaveKeys::UserLogin, value); }
    std::string GetMyServerId() const { return Read(SaveKeys::MyServerId); }
    void SetMyServerId(const std::string& value) { Write(SaveKeys::MyServerId, value); }
    std::string GetMyTeamServerId() const { return Read(SaveKeys::MyTeamServerId); }
    void SetMyTeamServerId(const std::string& value) { Write(SaveKeys::MyTeamServerId, value); }
    int GetMyTeamRole() const { return Read(SaveKeys::MyTeamRole); }
    // The role is kept as a plain number and not checked against a list of roles, so the code that
    // writes it and the code that reads it must share the same numbering.
    void SetMyTeamRole(int value) { Write(SaveKeys::MyTeamRole, value); }
    template <auto& Key = SaveKeys::FacebookLoginSettings>
    auto GetFacebookLoginSettings() const {
        return Read(Key);
    }
    template <auto& Key = SaveKeys::FacebookLoginSettings>
    void SetFacebookLoginSettings(const ValueOf<Key>& value) {
        Write(Key, value);
    }
    // Once a record is stored here, `GetLocationInfo` returns it and no longer the one built from
    // older values. The location for analytics is a separate entry and is not updated along with
    // it.
    template <auto& Key = SaveKeys::LocationInfo>
    void SetLocationInfo(const ValueOf<Key>& value) {
        Write(Key, value);
    }
    template <auto& Key = SaveKeys::LocationForAnalytics>
    auto GetLocationForAnalytics() const {
        return Read(Key);
    }
    template <auto& Key = SaveKeys::LocationForAnalytics>
    void SetLocationForAnalytics(const ValueOf<Key>& value) {
        Write(Key, value);
    }
    template <auto& Key = SaveKeys::ProfileSettings>
    auto GetProfileSettings() const {
        return Read(Key);
    }
    template <auto& Key = SaveKeys::ProfileSettings>
    void SetProfileSettings(const ValueOf<Key>& value) {
        Write(Key, value);
    }
    /// The protected password, or else the one that an older version left in the container.
    std::optional<std::string> GetUserPassword() const;
    /// Goes to the protected credential storage, never into the container.
    void SetUserPassword(const std::string& password);
    /// An older version kept the password in the container itself.
    bool HasUserPasswordInClear() const { return Has(SaveKeys::UserPassword.Name); }
    // Hand the password to `SetUserPassword` before calling this. `GetUserPassword` falls back on
    // the copy in the container, so removing that copy first would leave no password at all if the
    // protected storage then failed to take it.
    void RemoveUserPasswordInClear() { Remove(SaveKeys::UserPassword.Name); }
    /// Without a stored record, one built from what older versions kept.
    template <auto& Key = SaveKeys::LocationInfo>
    auto GetLocationInfo() const {
        // The fallback is an argument, so it is built and decoded at each call, even when a stored
        // record makes it unnecessary. `GetDefaultLocation` delivers it as encoded text, which
        // `Decode` turns into the record type; the text must keep the form that this type's codec
        // expects.
        return ReadOr(Key, CodecGroup::Decode<ValueOf<Key>>(GetDefaultLocation()));
    }

    // Social features

    template <auto& Key = SaveKeys::RateManagerSettings>
    auto GetRateManagerSettings() const {
        return Read(Key);
    }
    template <auto& Key = SaveKeys::RateManagerSettings>
    void SetRateManagerSettings(const ValueOf<Key>& value) {
        Write(Key, value);
    }
    template <auto& Key = SaveKeys::HelpSettings>
    auto GetHelpSettings() const {
        return Read(Key);
    }
    template <auto& Key = SaveKeys::HelpSettings>
    void SetHelpSettings(const ValueOf<Key>& value) {
        Write(Key, value);
    }
    std::vector<std::string> GetWaitingTeamList() const { return Read(SaveKeys::WaitingTeamList); }
    void SetWaitingTeamList(const std::vector<std::string>& value) { Write(SaveKeys::WaitingTeamList, value); }
    template <auto& Key = SaveKeys::Inbox>
    auto GetInbox() const {
        return Read(Key);
    }
    template <auto& Key = SaveKeys::Inbox>
    void SetInbox(const ValueOf<Key>& value) {
        Write(Key, value);
    }
    std::vector<std::string> GetCompletedSurveys() const { return Read(SaveKeys::CompletedSurveys); }
    // Takes the complete list, not the survey just finished. Passing only the new one would make
    // the earlier surveys look unanswered.
    void SetCompletedSurveys(const std::vector<std::string>& value) { Write(SaveKeys::CompletedSurveys, value); }
    template <auto& Key = SaveKeys::AchievementsData>
    auto GetAchievementsData() const {
        return Read(Key);
    }
    template <auto& Key = SaveKeys::AchievementsData>
    void SetAchievementsData(const ValueOf<Key>& value) {
        Write(Key, value);
    }
    template <auto& Key = SaveKeys::AchievementsQueue>
    auto GetAchievementsQueue() const {
        return Read(Key);
    }
    template <auto& Key = SaveKeys::AchievementsQueue>
    void SetAchievementsQueue(const ValueOf<Key>& value) {
        Write(Key, value);
    }
    // The planned notifications travel as one text that this class does not interpret. Its format
    // is a matter between the code that writes it and the code that reads it back.
    std::string GetPlannedNotifications() const { return Read(SaveKeys::PlannedNotifications); }
    void SetPlannedNotifications(const std::string& value) { Write(SaveKeys::PlannedNotifications, value); }

    // The shop and revenue

    template <auto& Key = SaveKeys::Sales>
    auto GetSales() const {
        return Read(Key);
    }
    template <auto& Key = SaveKeys::Sales>
    void SetSales(const ValueOf<Key>& value) {
        Write(Key, value);
    }
    // `Sales` and `SalesV2` are independent entries with their own record types. Nothing here
    // converts one into the other, so data written to the first does not appear in the second.
    template <auto& Key = SaveKeys::SalesV2>
    auto GetSalesV2() const {
        return Read(Key);
    }
    template <auto& Key = SaveKeys::SalesV2>
    void SetSalesV2(const ValueOf<Key>& value) {
        Write(Key, value);
    }
    template <auto& Key = SaveKeys::SaleProductPairs>
    auto GetSaleProductPairs() const {
        return Read(Key);
    }
    template <auto& Key = SaveKeys::SaleProductPairs>
    void SetSaleProductPairs(const ValueOf<Key>& value) {
        Write(Key, value);
    }
    // Times are plain doubles, stored without conversion and without a unit in the signature. The
    // writer and whoever subtracts this value from the current time must use the same clock and
    // the same unit.
    double GetLastTimeEndSale() const { return Read(SaveKeys::LastTimeEndSale); }
    void SetLastTimeEndSale(double value) { Write(SaveKeys::LastTimeEndSale, value); }
    bool GetIsPayUser() const { return Read(SaveKeys::IsPayUser); }
    // Only raises the flag. It is independent of the revenue and of the number of purchases, so
    // recording a purchase means calling the methods for those as well.
    void SetIsPayUser() { Write(SaveKeys::IsPayUser, true); }
    float GetTotalRevenue() const { return Read(SaveKeys::TotalRevenue); }
    // Sets the total and does not add to it. For a stored total of 10 and a new payment of 5, the
    // caller passes 15; passing 5 would lose the earlier 10.
    void SetTotalRevenue(float value) { Write(SaveKeys::TotalRevenue, value); }
    std::string GetLastPurchase() const { return Read(SaveKeys::LastPurchase); }
    void SetLastPurchase(const std::string& value) { Write(SaveKeys::LastPurchase, value); }
    int GetNumberOfPurchase() const { return Read(SaveKeys::NumberOfPurchase); }
    void IncreaseNumberOfPurchase() { Increase(SaveKeys::NumberOfPurchase.Name); }
    float GetMaximumPayUser() const { return Read(SaveKeys::MaximumPayUser); }
    // Overwrites without comparing, so keeping this a maximum is up to the caller: read the stored
    // value and write only when the new one is larger. The same holds for `SetMaxBundle` and
    // `SetMaxHardPack`.
    void SetMaximumPayUser(float value) { Write(SaveKeys::MaximumPayUser, value); }
    int GetMaxBundle() const { return Read(SaveKeys::MaxBundle); }
    void SetMaxBundle(int value) { Write(SaveKeys::MaxBundle, value); }
    int GetMaxHardPack() const { return Read(SaveKeys::MaxHardPack); }
    void SetMaxHardPack(int value) { Write(SaveKeys::MaxHardPack, value); }
    template <auto& Key = SaveKeys::ActualPrices>
    auto GetActualPrices() const {
        return Read(Key);
    }
    template <auto& Key = SaveKeys::ActualPrices>
    void SetActualPrices(const ValueOf<Key>& value) {
        Write(Key, value);
    }
    // No template is needed here because `SaveKeys::Texts` comes with the included key header. The
    // result is a copy, and looking up a transaction in it does not record anything.
    SaveKeys::Texts GetGrantedTransactions() const { return Read(SaveKeys::GrantedTransactions); }
    // Replaces the stored collection, so add the new transaction to the result of
    // `GetGrantedTransactions` and pass all of it. Passing only the new one would forget which
    // earlier transactions were already granted.
    void SetGrantedTransactions(const SaveKeys::Texts& value) { Write(SaveKeys::GrantedTransactions, value); }
    template <auto& Key = SaveKeys::DefereedProducts>
    auto GetDefereedProducts() const {
        return Read(Key);
    }
    template <auto& Key = SaveKeys::DefereedProducts>
    void SetDefereedProducts(const ValueOf<Key>& value) {
        Write(Key, value);
    }
    double GetNoAdsWindowLastShowTime() const { return Read(SaveKeys::NoAdsWindowLastShowTime); }
    void SetNoAdsWindowLastShowTime(double value) { Write(SaveKeys::NoAdsWindowLastShowTime, value); }

    // Analytics

    std::string GetAnalyticsStartVersion() const { return Read(SaveKeys::AnalyticsStartVersion); }
    void SetAnalyticsStartVersion(const std::string& value) { Write(SaveKeys::AnalyticsStartVersion, value); }
    // The caller decides what counts as the number before the first session. Reading does not
    // store it, so the count begins to persist only with `SetSessionNumber`.
    int GetSessionNumber(int fallback) const { return ReadOr(SaveKeys::SessionNumber, fallback); }
    void SetSessionNumber(int value) { Write(SaveKeys::SessionNumber, value); }
    double GetLastExitTime() const { return Read(SaveKeys::LastExitTime); }
    void SetLastExitTime(double value) { Write(SaveKeys::LastExitTime, value); }
    std::string GetAppsFlyerCampaign() const { return Read(SaveKeys::AppsFlyerCampaign); }
    void SetAppsFlyerCampaign(const std::string& value) { Write(SaveKeys::AppsFlyerCampaign, value); }
    std::string GetAppsFlyerMediaSource() const { return Read(SaveKeys::AppsFlyerMediaSource); }
    void SetAppsFlyerMediaSource(const std::string& value) { Write(SaveKeys::AppsFlyerMediaSource, value); }
    std::string GetAppsFlyerAdgroup() const { return Read(SaveKeys::AppsFlyerAdgroup); }
    void SetAppsFlyerAdgroup(const std::string& value) { Write(SaveKeys::AppsFlyerAdgroup, value); }
    int GetAdWatchesCount() const { return Read(SaveKeys::AdWatchesCount); }
    // The counts of all ad views, of rewarded ads and of interstitials are separate entries. This
    // call does not raise either of the other two, so a caller that shows a rewarded ad and wants
    // both numbers right makes two calls.
    void IncreaseAdWatchesCount() { Increase(SaveKeys::AdWatchesCount.Name); }
    int GetRewardedAdWatchesCount() const { return Read(SaveKeys::RewardedAdWatchesCount); }
    void IncreaseRewardedAdWatchesCount() { Increase(SaveKeys::RewardedAdWatchesCount.Name); }
    int GetInterstitialAdWatchesCount() const { return Read(SaveKeys::InterstitialAdWatchesCount); }
    void IncreaseInterstitialAdWatchesCount() { Increase(SaveKeys::InterstitialAdWatchesCount.Name); }
    int GetMessageCount() const { return Read(SaveKeys::MessageCount); }
    void IncreaseMessageCount() { Increase(SaveKeys::MessageCount.Name); }
    // The entry holds a double, and the cast narrows it to the roughly seven significant digits of
    // a float. A stored 16777217.0 comes back as 16777216. A caller that reads the total, adds to
    // it and writes it back sends the sum through this rounding each time.
    float GetTotalAdsRevenue() const { return static_cast<float>(Read(SaveKeys::TotalAdsRevenue)); }
    void SetTotalAdsRevenue(double value) { Write(SaveKeys::TotalAdsRevenue, value); }
    float GetAfTrackRevenue() const { return static_cast<float>(Read(SaveKeys::AfTrackRevenue)); }
    void SetAfTrackRevenue(double value) { Write(SaveKeys::AfTrackRevenue, value); }
    std::string GetLastSaveConnected() const { return Read(SaveKeys::LastSaveConnected); }
    void SetLastSaveConnected(const std::string& value) { Write(SaveKeys::LastSaveConnected, value); }
    std::optional<std::string> GetLatestConfigVersion() const { return Read(SaveKeys::LatestConfigVersion); }
    // The partner of `GetLatestConfigVersion`, although the names differ: both use
    // `SaveKeys::LatestConfigVersion`. Changing the key in one of them alone would break the pair.
    void SetLatestActiveVersion(const std::optional<std::string>& value) {
        Write(SaveKeys::LatestConfigVersion, value);
    }
    // The store, chest, level, rate and price configurations each keep their own version. A new
    // version of one does not make the others look out of date, and setting an empty optional
    // clears just that one.
    std::optional<std::string> GetRemoteStoreConfigVersion() const { return Read(SaveKeys::RemoteStoreConfigVersion); }
    void SetRemoteStoreConfigVersion(const std::optional<std::string>& value) {
        Write(SaveKeys::RemoteStoreConfigVersion, value);
    }
    std::optional<std::string> GetRemoteChestConfigVersion() const { return Read(SaveKeys::RemoteChestConfigVersion); }
    void SetRemoteChestConfigVersion(const std::optional<std::string>& value) {
        Write(SaveKeys::RemoteChestConfigVersion, value);
    }
    std::optional<std::string> GetRemoteLevelConfigVersion() const { return Read(SaveKeys::RemoteLevelConfigVersion); }
    void SetRemoteLevelConfigVersion(const std::optional<std::string>& value) {
        Write(SaveKeys::RemoteLevelConfigVersion, value);
    }
    std::optional<std::string> GetRemoteRateConfigVersion() const { return Read(SaveKeys::RemoteRateConfigVersion); }
    void SetRemoteRateConfigVersion(const std::optional<std::string>& value) {
        Write(SaveKeys::RemoteRateConfigVersion, value);
    }
    std::optional<std::string> GetRemotePriceConfigVersion() const { return Read(SaveKeys::RemotePriceConfigVersion); }
    void SetRemotePriceConfigVersion(const std::optional<std::string>& value) {
        Write(SaveKeys::RemotePriceConfigVersion, value);
    }
    // Stored as a bare number, like the tracking status below. This class gives the numbers no
    // meaning, so changing their numbering elsewhere changes what existing saves say.
    int GetUserCOPPACompliance() const { return Read(SaveKeys::UserCOPPACompliance); }
    void SetUserCOPPACompliance(int value) { Write(SaveKeys::UserCOPPACompliance, value); }
    int GetUserIDFATrackingStatus() const { return Read(SaveKeys::UserIDFATrackingStatus); }
    void SetUserIDFATrackingStatus(int value) { Write(SaveKeys::UserIDFATrackingStatus, value); }
    // The fallback should be a number that cannot be mistaken for a real level if the caller needs
    // to know that coins have never run low. The count of such moments is a separate entry, so
    // update both.
    int GetLatestLowOnCoinsLevel(int fallback) const { return ReadOr(SaveKeys::LatestLowOnCoinsLevel, fallback); }
    void SetLatestLowOnCoinsLevel(int value) { Write(SaveKeys::LatestLowOnCoinsLevel, value); }
    int GetLowOnCoinsCount() const { return Read(SaveKeys::LowOnCoinsCount); }
    void IncreaseLowOnCoinsCount() { Increase(SaveKeys::LowOnCoinsCount.Name); }
    bool GetRetentionEvent(int day) const { return ReadAt(SaveKeys::RetentionDay, day); }
    // One flag per day, so an event can be reported once: check `GetRetentionEvent` first, then
    // raise the flag. Day 1 and day 7 do not affect each other.
    void SetRetentionEvent(int day) { WriteAt(SaveKeys::RetentionDay, day, true); }
    // Rolling retention uses its own key with the same day numbers. After `SetRetentionEvent(7)`,
    // the rolling flag for day 7 is still unset and has to be raised on its own.
    bool GetRollingRetentionEvent(int day) const { return ReadAt(SaveKeys::RollingRetentionDay, day); }
    void SetRollingRetentionEvent(int day) { WriteAt(SaveKeys::RollingRetentionDay, day, true); }

    // Ads

    double GetLastTimeAdEnergyReward() const { return Read(SaveKeys::LastTimeAdEnergyReward); }
    // Each kind of rewarded ad keeps its own time. Watching an ad for energy thus does not restart
    // a waiting time that is measured for boosters, double rewards or extra time.
    void SetLastTimeAdEnergyReward(double value) { Write(SaveKeys::LastTimeAdEnergyReward, value); }
    double GetLastTimeAdBoosterReward() const { return Read(SaveKeys::LastTimeAdBoosterReward); }
    void SetLastTimeAdBoosterReward(double value) { Write(SaveKeys::LastTimeAdBoosterReward, value); }
    double GetLastTimeAdDoubleReward() const { return Read(SaveKeys::LastTimeAdDoubleReward); }
    void SetLastTimeAdDoubleReward(double value) { Write(SaveKeys::LastTimeAdDoubleReward, value); }
    double GetLastTimeAdExtraTimeReward() const { return Read(SaveKeys::LastTimeAdExtraTimeReward); }
    void SetLastTimeAdExtraTimeReward(double value) { Write(SaveKeys::LastTimeAdExtraTimeReward, value); }
    double GetLastTimeAdInterstitial() const { return Read(SaveKeys::LastTimeAdInterstitial); }
    void SetLastTimeAdInterstitial(double value) { Write(SaveKeys::LastTimeAdInterstitial, value); }
    // Not the same entry as `LastTimeAdInterstitial` above, despite the similar name. Writing one
    // leaves the other unchanged, so check which of the two a waiting time is measured from before
    // using either.
    double GetLastInterstitialShownTime() const { return Read(SaveKeys::LastInterstitialShownTime); }
    void SetLastInterstitialShownTime(double value) { Write(SaveKeys::LastInterstitialShownTime, value); }
    template <auto& Key = SaveKeys::AdsCounterData>
    auto GetAdsCounterData() const {
        return Read(Key);
    }
    template <auto& Key = SaveKeys::AdsCounterData>
    void SetAdsCounterData(const ValueOf<Key>& value) {
        Write(Key, value);
    }
    int GetLastLevelDoubleReward() const { return Read(SaveKeys::LastLevelDoubleReward); }
    // Also changes what `GetLastLevelWhenAdShowed` returns. After a call with 12, both getters
    // answer 12, whichever of the two events was meant.
    void SetLastLevelDoubleReward(int value) { Write(SaveKeys::LastLevelDoubleReward, value); }
    std::string GetBalancyAdsConfig() const { return Read(SaveKeys::BalancyAdsConfig); }
    void SetBalancyAdsConfig(const std::string& value) { Write(SaveKeys::BalancyAdsConfig, value); }
    std::string GetBalancyAdsSegmentation() const { return Read(SaveKeys::BalancyAdsSegmentation); }
    void SetBalancyAdsSegmentation(const std::string& value) { Write(SaveKeys::BalancyAdsSegmentation, value); }
    /// These two share their key with the double reward.
    int GetLastLevelWhenAdShowed() const { return ReadOr(SaveKeys::LastLevelDoubleReward, 0); }
    // Goes through the other setter instead of naming the key again, so both names keep writing
    // the same entry even if the key is changed there. The later of the two calls wins.
    void SetLastLevelWhenAdShowed(int level) { SetLastLevelDoubleReward(level); }

    // Developer tools

    int GetDevTimeOffset() const { return Read(SaveKeys::DevTimeOffset); }
    // Stores the offset without applying it to any time kept here. Code that wants the shifted
    // time reads the offset and adds it itself, in the unit the writer used.
    void SetDevTimeOffset(int value) { Write(SaveKeys::DevTimeOffset, value); }

private:
    // The returned text becomes part of the entry names for received daily rewards, which makes it
    // part of the save format. Changing the text for a day would leave rewards already stored for
    // it out of reach. Each day needs a different text, or two days would share one entry.
    static std::string NameOfDay(EDay day);
    // Returns encoded text instead of the record, so this declaration does not need the record's
    // type. Only the template `GetLocationInfo` names that type, when it decodes the text.
    std::string GetDefaultLocation() const;
};

}  // namespace Game
