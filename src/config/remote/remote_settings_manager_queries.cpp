// The readings of the remote settings: each answers from its record, or the default while the record is absent.

#include "config/remote/remote_settings_manager.h"
#include "core/logging/log.h"
#include "save/save_manager.h"

namespace Game {
namespace {

// Works for any record type with a `Version` field. "a" marks an absent record only; a present
// record answers its own `Version` unchanged, even if that text is empty.
template <class Record>
std::string VersionOf(const std::optional<Record>& record) {
    return record ? record->Version : "a";
}

// Looks at the first container alone, so a list whose first container is empty counts as
// unavailable even when later ones are filled. The `empty()` test has to come first, because
// `front()` on an empty vector is undefined behaviour.
bool HasFirstSet(const std::vector<ChestSetContainer>& containers) {
    return !containers.empty() && containers.front().IsNotEmpty();
}

}  // namespace

// Versions and file names

std::optional<std::string_view> RemoteSettingsManager::GetFirstPresentPatch() const {
    // The order of these tests is the precedence. With the store absent and both chest and level
    // present, the answer is the chest file name. `GetVersion` and `GetConfigName` both build on
    // this result, so the version and the file name they report belong to the same patch.
    if (_remoteStoreSettings) {
        return StorePatchFileName;
    }
    if (_remoteChestSettings) {
        return ChestPatchFileName;
    }
    if (_remotePriceSettings) {
        return PricePatchFileName;
    }
    if (_remoteLevelSettingsPack) {
        return LevelPatchFileName;
    }
    if (_remoteRateSettings) {
        return RatePatchFileName;
    }
    return std::nullopt;
}

std::string RemoteSettingsManager::GetVersion() const {
    const std::optional<std::string_view> patch = GetFirstPresentPatch();
    // This compares the text of the names, not their addresses. An empty optional equals none of
    // them, so with no patch present control falls through to the last return.
    if (patch == StorePatchFileName) {
        return GetRemoteStoreVersion();
    }
    if (patch == ChestPatchFileName) {
        return GetRemoteChestVersion();
    }
    if (patch == PricePatchFileName) {
        return GetRemotePriceVersion();
    }
    if (patch == LevelPatchFileName) {
        return GetRemoteLevelVersion();
    }
    // Reached when rate is the first present patch, and also when none of the five is present. In
    // the second case the rate record is absent too, so the answer is "a".
    return GetRemoteRateVersion();
}

std::string RemoteSettingsManager::GetRemoteStoreVersion() const {
    return VersionOf(_remoteStoreSettings);
}

std::string RemoteSettingsManager::GetRemoteChestVersion() const {
    return VersionOf(_remoteChestSettings);
}

std::string RemoteSettingsManager::GetRemotePriceVersion() const {
    return VersionOf(_remotePriceSettings);
}

std::string RemoteSettingsManager::GetRemoteLevelVersion() const {
    return VersionOf(_remoteLevelSettingsPack);
}

std::string RemoteSettingsManager::GetRemoteRateVersion() const {
    return VersionOf(_remoteRateSettings);
}

std::string RemoteSettingsManager::GetGroupFileName(std::string_view fileName) {
    // The group's file, even where a pass fetched another: the rate file, or a level patch of a UA item.
    return GetPatchFileWithLevelGroup(fileName, GetLevelGroup());
}

std::string RemoteSettingsManager::GetConfigName() {
    const std::optional<std::string_view> patch = GetFirstPresentPatch();
    // The optional is dereferenced only after the test. The group suffix is added here, since
    // `GetFirstPresentPatch` gives the plain file name.
    return patch ? GetGroupFileName(*patch) : "none";
}

std::string RemoteSettingsManager::GetStoreConfigName() {
    return _remoteStoreSettings ? GetGroupFileName(StorePatchFileName) : "none";
}

std::string RemoteSettingsManager::GetChestConfigName() {
    return _remoteChestSettings ? GetGroupFileName(ChestPatchFileName) : "none";
}

std::string RemoteSettingsManager::GetPriceConfigName() {
    return _remotePriceSettings ? GetGroupFileName(PricePatchFileName) : "none";
}

std::string RemoteSettingsManager::GetLevelConfigName() {
    return _remoteLevelSettingsPack ? GetGroupFileName(LevelPatchFileName) : "none";
}

std::string RemoteSettingsManager::GetRateConfigName() {
    return _remoteRateSettings ? GetGroupFileName(RatePatchFileName) : "none";
}

// Not const, because the pack member is handed over by reference to be filled. A pack restored
// here stays in the manager, so later `Strike5` level readings use it too. While nothing can be
// restored, each call tries again.
std::string RemoteSettingsManager::GetStrike5PatchVersion() {
    if (!_remoteStrike5SettingsPack) {
        RestoreLevelPack(_remoteStrike5SettingsPack, Strike5FileName);
    }
    return _remoteStrike5SettingsPack ? _remoteStrike5SettingsPack->Version : "";
}

// Follows the same steps as the Strike5 version, on the pack that `Halloween` levels read.
std::string RemoteSettingsManager::GetHalloweenPatchVersion() {
    if (!_remoteHalloweenSettingsPack) {
        RestoreLevelPack(_remoteHalloweenSettingsPack, HalloweenFileName);
    }
    return _remoteHalloweenSettingsPack ? _remoteHalloweenSettingsPack->Version : "";
}

// Level balance

const RemoteLevelSettingsPack* RemoteSettingsManager::GetLevelSettingsPack(ELevelType levelType) const {
    // Points at the optional rather than at the pack, so the switch only picks the member and the
    // single test at the end deals with absence.
    const std::optional<RemoteLevelSettingsPack>* pack = nullptr;
    switch (levelType) {
        case ELevelType::Current:
        case ELevelType::Random:
            pack = &_remoteLevelSettingsPack;
            break;
        case ELevelType::Strike5:
            pack = &_remoteStrike5SettingsPack;
            break;
        case ELevelType::Halloween:
            pack = &_remoteHalloweenSettingsPack;
            break;
        default:
            // A level type without a pack of its own is treated like an absent patch, so the level
            // getters answer the caller's default.
            return nullptr;
    }
    // The result points into the member itself. Use it at once and don't store it, since replacing
    // or resetting the pack leaves it dangling.
    return *pack ? &**pack : nullptr;
}

const RemoteLevelSettings* RemoteSettingsManager::FindLevel(int level, ELevelType levelType) const {
    const RemoteLevelSettingsPack* pack = GetLevelSettingsPack(levelType);
    // Null is the one sign the level getters test for before they fall back to their default, so
    // each new getter must check it before reading a field.
    return pack ? pack->Find(level) : nullptr;
}

std::vector<int> RemoteSettingsManager::GetLevelFullTime(int level, std::vector<int> defaultValue,
                                                         ELevelType levelType) const {
    const RemoteLevelSettings* settings = FindLevel(level, levelType);
    if (settings == nullptr) {
        return defaultValue;
    }
    Log::Trace(GameLogTag::Remote, "Get " + EnumName(levelType) + " full time from remote settings.");
    // Once the level is found its list is returned as it is, even if empty. Goals and start
    // resources differ: there an empty list gives the default.
    return settings->FullTime;
}

int RemoteSettingsManager::GetLevelChallengeTime(int level, int defaultValue, ELevelType levelType) const {
    const RemoteLevelSettings* settings = FindLevel(level, levelType);
    return settings ? settings->ChallengeTime : defaultValue;
}

int RemoteSettingsManager::GetLevelDifficulty(int level, int defaultValue, ELevelType levelType) const {
    const RemoteLevelSettings* settings = FindLevel(level, levelType);
    return settings ? settings->Difficulty : defaultValue;
}

std::vector<int> RemoteSettingsManager::GetWinChestStarCapacities(int level, std::vector<int> defaultValue,
                                                                  ELevelType levelType) const {
    const RemoteLevelSettings* settings = FindLevel(level, levelType);
    // Can answer an empty list for a level that is found, while `GetWinChestStarCapacity` gives
    // its default in that case.
    return settings ? settings->StarCapacity : defaultValue;
}

int RemoteSettingsManager::GetWinChestStarCapacity(int level, int starIndex, int defaultValue,
                                                   ELevelType levelType) const {
    const RemoteLevelSettings* settings = FindLevel(level, levelType);
    // Both guards protect the index below. With an empty list `size() - 1` would wrap round to a
    // huge number, and a negative index cast to `size_t` would become huge and pick the last
    // capacity instead of the default.
    if (settings == nullptr || settings->StarCapacity.empty() || starIndex < 0) {
        return defaultValue;
    }
    const std::vector<int>& capacities = settings->StarCapacity;
    // With capacities {3, 6, 9}, index 1 gives 6, and index 5 is clamped to 2 and gives 9.
    return capacities[std::min(static_cast<size_t>(starIndex), capacities.size() - 1)];
}

std::vector<std::string> RemoteSettingsManager::GetLevelGoals(int level, std::vector<std::string> defaultValue,
                                                              ELevelType levelType) const {
    const RemoteLevelSettings* settings = FindLevel(level, levelType);
    // An empty goal list in the patch means the patch doesn't set goals, so the caller's goals
    // stay in force.
    if (settings == nullptr || settings->GoalDefinitions.empty()) {
        return defaultValue;
    }
    Log::Trace(GameLogTag::Remote, "Get " + EnumName(levelType) + " goals from remote settings.");
    return settings->GoalDefinitions;
}

ResourceStacks RemoteSettingsManager::GetLevelResourcesOnStart(int level, ResourceStacks defaultValue,
                                                               ELevelType levelType) const {
    const RemoteLevelSettings* settings = FindLevel(level, levelType);
    // Empty start resources also keep the default, so a patch can't use an empty list to take the
    // caller's resources away.
    if (settings == nullptr || settings->ResourcesOnStart.empty()) {
        return defaultValue;
    }
    Log::Trace(GameLogTag::Remote, "Get " + EnumName(levelType) + " resources on start from remote settings.");
    return settings->ResourcesOnStart;
}

// Chests

bool RemoteSettingsManager::IsLevelChestSetsAvailable() const {
    // Level and star sets need a filled first container. The other chest checks ask only that
    // their list isn't empty. The record is tested first, so its fields are never read while it is
    // absent.
    return _remoteChestSettings && HasFirstSet(_remoteChestSettings->LevelSets);
}

bool RemoteSettingsManager::IsStarChestSetsAvailable() const {
    return _remoteChestSettings && HasFirstSet(_remoteChestSettings->StarSets);
}

bool RemoteSettingsManager::IsAdChestSetsAvailable() const {
    return _remoteChestSettings && !_remoteChestSettings->AdSets.empty();
}

bool RemoteSettingsManager::IsSuperAdChestSetsAvailable() const {
    return _remoteChestSettings && !_remoteChestSettings->SuperAdSets.empty();
}

bool RemoteSettingsManager::IsEventChestSetsAvailable() const {
    return _remoteChestSettings && !_remoteChestSettings->EventSets.empty();
}

bool RemoteSettingsManager::IsResourcesChestSetAvailable() const {
    return _remoteChestSettings && !_remoteChestSettings->ResourcesSet.empty();
}

bool RemoteSettingsManager::IsRewardForDayAvailable(EDay day) const {
    return _remoteChestSettings && !_remoteChestSettings->GetRewardForDay(day).empty();
}

std::vector<ChestSetContainer> RemoteSettingsManager::GetLevelChestSets() const {
    // Answers a copy, so changing it leaves the record alone. It isn't filtered by the
    // availability check and may still begin with an empty container.
    return _remoteChestSettings ? _remoteChestSettings->LevelSets : std::vector<ChestSetContainer>();
}

std::vector<ChestSetContainer> RemoteSettingsManager::GetStarChestSets() const {
    return _remoteChestSettings ? _remoteChestSettings->StarSets : std::vector<ChestSetContainer>();
}

std::vector<ChestSetContainer> RemoteSettingsManager::GetAdChestSets() const {
    return _remoteChestSettings ? _remoteChestSettings->AdSets : std::vector<ChestSetContainer>();
}

std::vector<ChestSetContainer> RemoteSettingsManager::GetSuperAdChestSets() const {
    return _remoteChestSettings ? _remoteChestSettings->SuperAdSets : std::vector<ChestSetContainer>();
}

std::vector<EventChestSetContainer> RemoteSettingsManager::GetEventChestSets() const {
    return _remoteChestSettings ? _remoteChestSettings->EventSets : std::vector<EventChestSetContainer>();
}

std::vector<ChestSet> RemoteSettingsManager::GetResourcesChestSet() const {
    return _remoteChestSettings ? _remoteChestSettings->ResourcesSet : std::vector<ChestSet>();
}

std::vector<ChestSet> RemoteSettingsManager::GetRewardForDaySets(EDay day) const {
    // Reads the same `GetRewardForDay` result that `IsRewardForDayAvailable` tests, so the check
    // and the getter agree as long as the record doesn't change between them.
    return _remoteChestSettings ? _remoteChestSettings->GetRewardForDay(day) : std::vector<ChestSet>();
}

// Prices and common settings

bool RemoteSettingsManager::IsPriceExists(const std::string& productId) const {
    return _remotePriceSettings && _remotePriceSettings->Prices.Contains(productId);
}

int RemoteSettingsManager::GetProductPriceInCoins(const std::string& productId, int defaultValue) const {
    // The default serves both an absent patch and a product without a price. A listed price may
    // equal the default, so ask `IsPriceExists` to tell the cases apart.
    return _remotePriceSettings ? _remotePriceSettings->Prices.ValueOr(productId, defaultValue) : defaultValue;
}

const RemoteCommonSettings& RemoteSettingsManager::GetCommonSettings() {
    if (!_remoteCommonSettings) {
        // Creates a default record on first use so that a reference can always be returned. From
        // then on the member holds a value even if no patch has arrived, so its presence alone
        // doesn't prove that one was loaded.
        _remoteCommonSettings.emplace();
    }
    return *_remoteCommonSettings;
}

}  // namespace Game
