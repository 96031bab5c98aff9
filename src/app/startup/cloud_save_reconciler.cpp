/*
 * Settles which save the game starts with once the player is logged in. `Choose` comes first: it
 * writes the entity id into the shared login record and yields a candidate or nothing. `Adopt`
 * then parses that candidate, weighs it against the local save and overwrites the stored profile
 * through `Initialize`. An empty result passes through `Adopt` without effect, so a caller can
 * chain the two without a check of its own.
 */
#include "app/startup/cloud_save_reconciler.h"

#include "app/startup/initialize.h"
#include "backend/adapters/brain_cloud_user_entity_extensions.h"
#include "backend/startup/brain_cloud_initializer.h"
#include "core/context/configs.h"
#include "core/logging/log.h"
#include "engine/data/format.h"
#include "engine/data/json.h"
#include "save/storage/preferences_text_save_storage.h"

namespace Game {

namespace {

using ChosenSave = std::optional<SaveDataDescription>;

/// Text that is no container at all, or an empty one, holds nothing to adopt, whatever its flags say.
std::optional<PreferencesTextSaveStorage> ReadCloudSave(const std::string& text) {
    if (text.empty() || text == "{}") {
        return std::nullopt;
    }
    std::optional<PreferencesTextSaveStorage> save = PreferencesTextSaveStorage::TryLoad(text);
    // A container can load and still have no members. Marked `force_use`, it would pass
    // `ShouldReplaceLocal` whatever the levels and replace real progress with nothing.
    if (!save || Json::Parse(save->GetJson()).Members().empty()) {
        return std::nullopt;
    }
    return save;
}

const std::string& UserId() {
    return BrainCloudInitializer::AuthDescription().userDescription.id;
}

}  // namespace

CloudSaveReconciler::CloudSaveReconciler(ISaveStorage* localSave, bool updateLocalSaveOnStartup)
    : _localSave(localSave), _updateLocalSaveOnStartup(updateLocalSaveOnStartup) {}

Promise<ChosenSave> CloudSaveReconciler::Choose(Owner& owner, const std::vector<SaveDataDescription>& saves) {
    if (saves.empty()) {
        Log::Trace(GameLogTag::Manager, "Initialize: Can't find save_data for user " + UserId());
        if (!_localSave) {
            Log::Trace(GameLogTag::Manager, "Initialize: Local save data is empty, detected new user");
            return Promise<ChosenSave>::Resolved(std::nullopt);
        }
        return UploadLocalSave(owner);
    }
    if (saves.size() > 1) {
        Log::Trace(
            GameLogTag::Manager,
            Format("Initialize: Warning, multiple save_data detected [{0}]. ", saves.size()) + "User: " + UserId());
    }
    const SaveDataDescription& first = saves.front();
    // Set before the editor check below, so the record names the cloud entity even when nothing is
    // adopted.
    BrainCloudInitializer::AuthDescription().saveEntityId = first.id;
    // A developer without a save of their own keeps starting afresh, whatever the account holds.
    if (Configs::Get().IsEditor && !_localSave) {
        return Promise<ChosenSave>::Resolved(std::nullopt);
    }
    Log::Trace(GameLogTag::Manager, "Initialize: Accepted save_data: " + first.id);
    return Promise<ChosenSave>::Resolved(first);
}

// `Choose` calls this only after it has found a local save, since the pointer is dereferenced here
// without a test.
Promise<ChosenSave> CloudSaveReconciler::UploadLocalSave(Owner& owner) {
    Log::Trace(GameLogTag::Manager, "Initialize: Migrate with Local");
    // Only in memory: the profile already written keeps its team.
    _localSave->SetMyTeamServerId("");
    const std::string saveData = Initialize::ValidateSaveData(*_localSave);
    // Waited for, so that the id is in the login record before the services push the save and make a second one.
    return BrainCloudUserEntityExtensions::SaveDataCreatePromise(*BrainCloudInitializer::Wrapper, saveData)
        .Then(&owner, [](const std::string& entityId) -> ChosenSave {
            BrainCloudInitializer::AuthDescription().saveEntityId = entityId;
            // What went up is the local save itself, so there is nothing to bring down.
            return std::nullopt;
        });
}

void CloudSaveReconciler::Adopt(const ChosenSave& save) {
    // The permission comes first, so its warning is logged even when there is no save to adopt.
    if (!IsAdoptionAllowed() || !save) {
        return;
    }
    const std::optional<PreferencesTextSaveStorage> cloud = ReadCloudSave(save->save_data);
    if (!cloud) {
        return;
    }
    // A missing local save counts as level 0, so a cloud save from level 1 up replaces it without
    // being forced.
    const int localLevel = _localSave ? _localSave->GetCurrentLevel() : 0;
    const int cloudLevel = cloud->GetCurrentLevel();
    if (!ShouldReplaceLocal(*save, localLevel, cloudLevel)) {
        Log::TraceFormat(GameLogTag::Manager, "Initialize: Downloaded data is obsolete with progress {0}", localLevel);
        return;
    }
    BrainCloudInitializer::AuthDescription().userDescription.last_level = cloudLevel;
    // This rewrites the stored profile only; `_localSave` still points to the container that was
    // loaded before.
    Initialize::UpdateLocalSaveData(*cloud);
}

// Outside the editor the switch cannot stay off: the member is turned on here, so later calls
// return at the first test and the warning is logged once.
bool CloudSaveReconciler::IsAdoptionAllowed() {
    if (_updateLocalSaveOnStartup) {
        return true;
    }
    if (Configs::Get().IsEditor) {
        Log::TraceWarning(GameLogTag::Manager, "Initialize: Local save update on startup is switched off");
        return false;
    }
    Log::TraceWarning(GameLogTag::Manager,
                      "Initialize: Local save update on startup is switched off, but platform is not Editor. Force ON");
    _updateLocalSaveOnStartup = true;
    return true;
}

// The forced flag is tested before the levels, so it can also lower progress: a forced cloud save
// at level 3 replaces a local one at 12. Unforced, 15 replaces 12, while 12 against 12 does not.
bool CloudSaveReconciler::ShouldReplaceLocal(const SaveDataDescription& save, int localLevel, int cloudLevel) const {
    if (save.force_use) {
        Log::Trace(GameLogTag::Manager, "Initialize: ForceUse flag detected, replace local data");
        return true;
    }
    if (localLevel < cloudLevel) {
        Log::TraceFormat(GameLogTag::Manager, "Initialize: CloudLevel > localLevel [{0}>{1}], replace local data",
                         cloudLevel, localLevel);
        return true;
    }
    return false;
}

}  // namespace Game
