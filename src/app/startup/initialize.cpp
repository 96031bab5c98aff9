#include "app/startup/initialize.h"

#include <algorithm>

#include "app/startup/cloud_save_reconciler.h"
#include "backend/adapters/brain_cloud_user_entity_extensions.h"
#include "backend/startup/brain_cloud_initializer.h"
#include "content/network/content_address.h"
#include "core/context/configs.h"
#include "core/context/host_context.h"
#include "core/logging/log.h"
#include "core/web/file_prefetcher.h"
#include "engine/assets/content_check.h"
#include "engine/assets/downloads/bundles.h"
#include "engine/assets/templates/scene_loading.h"
#include "engine/async/routine.h"
#include "engine/data/fields.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scenes.h"
#include "engine/storage/preferences.h"
#include "engine/ui/images/image.h"
#include "save/preferences_save_manager.h"

namespace Game {

namespace {

constexpr std::string_view PrefetchFileName = "ab.json";
/// Retired: the rewards of watched ads are no longer kept in the save.
constexpr std::string_view RetiredAdRewardsKey = "ad_energy_reward_records";

/// The profile that the common container lists first and the store holds. When the list cannot be read or names no
/// stored profile, the default profile stands in, as it does for the save manager, so that damage to the list cannot
/// cost an intact profile its comparison with the cloud. None when that cannot be read either.
std::unique_ptr<PreferencesTextSaveStorage> LoadFirstProfile(const std::string& commonEntry) {
    const std::optional<PreferencesTextSaveStorage> common =
        PreferencesSaveManager::TryLoadContainerFromPrefs(commonEntry);
    const std::vector<SaveStorageReference> references =
        common ? common->Read(PreferencesSaveManager::ReferenceListKey) : std::vector<SaveStorageReference>();
    const auto listed = std::ranges::find_if(
        references, [](const SaveStorageReference& reference) { return Preferences::HasKey(reference.DisplayName); });
    const std::string name = listed != references.end()
                                 ? listed->DisplayName
                                 : std::string(PreferencesSaveManager::Settings::StorageDisplayName);
    if (!Preferences::HasKey(name)) {
        return nullptr;
    }
    // An unreadable profile is kept aside before a cloud save can take its place.
    std::optional<PreferencesTextSaveStorage> profile = PreferencesSaveManager::TryLoadContainerFromPrefs(name);
    return profile ? std::make_unique<PreferencesTextSaveStorage>(std::move(*profile)) : nullptr;
}

}  // namespace

const ComponentType<Initialize> initializeType;

const ContentCheck<Initialize> initializeCheck([](const Initialize& initialize) {
    if (!initialize.Backend) {
        throw FieldError("Backend", "Initialize: the backend's object is required");
    }
    LoadingScreen::CheckStartProgress(initialize, "Initialize");
});

Initialize::Initialize() = default;
Initialize::~Initialize() = default;

void Initialize::Describe(Fields& fields) {
    LoadingScreen::Describe(fields);
    fields("_updateLocalSaveOnStartup", UpdateLocalSaveOnStartup);
    fields("Backend", Backend);
    fields("ProjectScope", ProjectScope);
}

void Initialize::OnCreate() {
    ShowLoadingText(true);
}

void Initialize::OnStart() {
    StartRoutine(StartUp());
}

Routine Initialize::StartUp() {
    co_await CheckIDFA();
    // The card's first picture comes first; then each step follows the one before it at once, as a frame between
    // them would only add its wait to the start.
    co_await NextFrame();
    StartPrefetch();
    co_await Backend->Authenticate();
    _localSaveStorage = GetLocalSaveStorage();
    if (_localSaveStorage) {
        UpdateLocalSaveData(*_localSaveStorage);
    }
    if (BrainCloudInitializer::IsAuthenticated) {
        co_await ReconcileWithCloud();
    }
    // Loading the next scene ends this object, and with it the routine and the prefetch that it hosts: the scene is
    // not held up for "ab.json", and the services do without the file when it has not arrived by then.
    co_await LoadNextScene();
}

Routine Initialize::CheckIDFA() {
    Log::Trace(GameLogTag::Manager, "[IDFA Tracking Request] Start check");
    // No platform of this build asks for permission to track.
    if (Configs::Get().IsEditor) {
        Log::Trace(GameLogTag::Manager, "[IDFA Tracking Request] Editor, break");
    } else {
        Log::Trace(GameLogTag::Manager, "[IDFA Tracking Request] Skip, not iOS");
    }
    co_return;
}

void Initialize::StartPrefetch() {
    FilePrefetcher::PreFetch(
        *this, {{ContentAddress::GetUrl(Configs::Get().Urls, PrefetchFileName), std::string(PrefetchFileName)}});
}

Routine Initialize::ReconcileWithCloud() {
    const AuthenticationDescription& record = BrainCloudInitializer::AuthDescription();
    Log::Trace(GameLogTag::Manager,
               "Initialize: Authenticated, start search save_data for user: " + record.userDescription.id);
    CloudSaveReconciler reconciler(_localSaveStorage.get(), UpdateLocalSaveOnStartup);
    try {
        const std::vector<SaveDataDescription> saves =
            co_await BrainCloudUserEntityExtensions::SaveDataSearchPromise(*BrainCloudInitializer::Wrapper);
        const std::optional<SaveDataDescription> chosen = co_await reconciler.Choose(*this, saves);
        reconciler.Adopt(chosen);
    } catch (const std::exception& error) {
        Log::TraceException(error, true);
    }
}

Routine Initialize::LoadNextScene() {
    Log::Trace(GameLogTag::Manager, "Auto load scene: " + SceneName);
    HostContext::Instance().StartRoutine(KeepThroughTheSwitch(GetShownArt(), SceneName));
    const auto switchScenes = [project = ProjectScope, name = SceneName] {
        if (project && !Scenes::GetProjectContainer()) {
            Scenes::LoadProject(project);
        }
        Scenes::Load(name);
    };
    co_await FollowLoad(Bundles::Fetch(TypeOf<SceneAsset>(), SceneName, switchScenes));
}

std::vector<Asset<Sprite>> Initialize::GetShownArt() const {
    std::vector<Asset<Sprite>> art;
    for (SceneObject* root : Scenes::GetActive().Roots) {
        for (const Image* image : root->GetComponentsInChildren<Image>()) {
            art.push_back(image->GetSprite());
        }
    }
    return art;
}

Routine Initialize::KeepThroughTheSwitch(std::vector<Asset<Sprite>> /*art*/, std::string nextScene) {
    // Held until the next scene has drawn its first picture, which takes the same pages from the store; a scene that
    // does not come lets them go within a second.
    constexpr int MostFrames = 60;
    int frames = 0;
    co_await Until{[nextScene, &frames] { return Scenes::GetActive().Name == nextScene || ++frames > MostFrames; }};
    co_await NextFrame();
}

std::unique_ptr<PreferencesTextSaveStorage> Initialize::GetLocalSaveStorage() {
    Log::Trace(GameLogTag::Manager, "Initialize: Check local save storage");
    const std::string commonEntry(PreferencesSaveManager::Settings::PreferenceName);
    if (Preferences::HasKey(commonEntry)) {
        return LoadFirstProfile(commonEntry);
    }
    Log::Trace(GameLogTag::Manager, "Initialize: No save found under save_data, looking for an older save");
    const std::string channelEntry = PreferencesSaveManager::GetChannelEntryName();
    if (channelEntry.empty() || !Preferences::HasKey(channelEntry)) {
        return nullptr;
    }
    return LoadFirstProfile(channelEntry);
}

void Initialize::UpdateLocalSaveData(const ISaveStorage& storage) {
    PreferencesSaveManager::StoreAsOnlyProfile(ValidateSaveData(storage));
}

std::string Initialize::ValidateSaveData(const ISaveStorage& storage) {
    Json json = PreferencesSaveManager::WithoutDottedKeys(storage);
    json.Remove(RetiredAdRewardsKey);
    return json.ToString();
}

}  // namespace Game
