/*
 * Queues scene switches and loads scenes from the build or from downloadable bundles. SwitchScene
 * appends a command, and Tick drives the front one until it completes. SetCurrentSceneAsync picks
 * one of two load routines; each publishes a progress handle for GetSceneProgress and settles the
 * promise that the caller holds. Sub-scenes bypass the queue: their names are kept in a list, and
 * OnSceneLoaded places each by its position there. Construct has to run before Initialize, which
 * uses the test flag and clears the scene name.
 */
#include "content/scenes/scene_manager.h"

#include <algorithm>
#include <cctype>

#include "content/scenes/scene_loader_command.h"
#include "content/scenes/scene_progress_handle.h"
#include "core/logging/log.h"
#include "core/routines/async_manager.h"
#include "core/scene/scene_object_extensions.h"
#include "devtools/profiler/profiler_manager.h"
#include "engine/assets/templates/scene_loading.h"
#include "engine/async/routine.h"

namespace Game {

namespace {

constexpr char LevelLoadingRecord[] = "LevelLoading";
/// Where each sub-scene lies behind the one before.
constexpr float SubSceneDepth = -100;

const Asset<Template> subSceneCollider("content/sub_scene_collider");

// Matches anywhere in the name and minds case: "level_3" counts, "menu" and "Level_3" do not.
bool IsLevel(const std::string& sceneName) {
    return sceneName.find("level") != std::string::npos;
}

// Ends on failure too, without throwing, so callers must read the outcome from the operation
// afterwards. The lambda holds its own copy of the promise.
Routine WaitFor(Promise<> operation) {
    co_await Until{[operation] { return operation.IsDone(); }};
}

}  // namespace

void SceneManager::Construct() {
    _currentScene = Scenes::GetActive().Name;
    _isTestScene = _currentScene->starts_with("InitTest");
    // In a test scene nothing listens for loads, so sub-scenes are neither moved back nor given a
    // collider.
    if (!_isTestScene) {
        Scenes::OnLoaded().Add(this, &SceneManager::OnSceneLoaded);
    }
}

void SceneManager::Initialize() {
    _isInitialized = !_isTestScene;
    // The name was needed only for the test check; from here the current scene is empty until a
    // load sets it.
    _currentScene.reset();
}

void SceneManager::SwitchScene(const std::string& sceneName, Callback callback) {
    if (TestDetector::CheckTestMode()) {
        SetCurrentSceneAsync(sceneName)
            .Then(this,
                  [callback](bool isLoaded) {
                      if (callback) {
                          callback(isLoaded);
                      }
                  })
            .Catch([sceneName](const std::exception_ptr& error) { TraceLoadFailure(sceneName, error); });
        return;
    }
    _cmdQueue.push_back(_sceneLoaderCommandFactory->Create(sceneName, std::move(callback)));
}

void SceneManager::SwitchScene(const std::string& sceneName, const Owner& owner, Callback callback) {
    // The lifetime is captured instead of the owner, which may be gone when the load ends. The
    // switch itself still goes through; only the callback is dropped.
    SwitchScene(sceneName, [life = owner.GetLifetime(), callback = std::move(callback)](bool isLoaded) {
        if (life.IsAlive()) {
            callback(isLoaded);
        }
    });
}

void SceneManager::Tick() {
    if (_cmdQueue.empty()) {
        return;
    }
    // This copy keeps the command alive through the calls below, whatever happens to the queue
    // meanwhile.
    const std::shared_ptr<SceneLoaderCommand> head = _cmdQueue.front();
    if (!head->IsComplete()) {
        head->Tick();
        return;
    }
    // A finished command leaves the queue a frame or more after its last tick, and the next one
    // starts in the same frame. Its own first tick comes with the next call.
    _cmdQueue.pop_front();
    if (!_cmdQueue.empty()) {
        _cmdQueue.front()->Start();
    }
}

void SceneManager::TraceLoadFailure(const std::string& sceneName, const std::exception_ptr& error) {
    Log::TraceWarningFormat(GameLogTag::Scene, "SceneManager: Can't load scene {0}: {1}", sceneName, MessageOf(error));
}

float SceneManager::GetSceneProgress() const {
    return _progressHandle ? _progressHandle->GetProgressPercent() : 0;
}

Promise<bool> SceneManager::SetCurrentSceneAsync(const std::string& sceneName) {
    // The routine gets a copy that shares its state with the one returned, so settling it there
    // reaches the caller. The routine is tied to this manager's life.
    Promise<bool> loaded;
    const bool isInBuild = std::ranges::find(*_sceneInBuild, sceneName) != _sceneInBuild->end();
    Routine load = isInBuild ? LoadFromBuild(sceneName, loaded) : LoadFromBundles(sceneName, loaded);
    _asyncManager->StartRoutine(std::move(load).EndsWith(this));
    return loaded;
}

// The name is taken by value because the routine outlives the call, and with it a caller's
// reference.
Routine SceneManager::LoadFromBuild(std::string sceneName, Promise<bool> loaded) {
    _currentScene = sceneName;
    const auto handle = std::make_shared<BuildProgressHandle>();
    // The same object under two types: the member serves readers of the progress, the local one
    // lets this routine fill in the operation.
    _progressHandle = handle;
    Enter(sceneName, "Load scene from build");
    Log::Trace(GameLogTag::Scene, "Start LoadFromBuild");
    const BundleDownload operation = Scenes::LoadAsync(sceneName);
    handle->AsyncOperation = operation;
    co_await WaitFor(operation);
    Exit(sceneName, "Load scene from build");
    Log::Trace(GameLogTag::Scene, "End LoadFromBuild");
    if (operation.IsResolved()) {
        loaded.Resolve(true);
    } else {
        // The error is wrapped so that callers get the scene's own exception type with the
        // original text.
        loaded.Reject(SceneNoLoadedException(MessageOf(operation.GetError())));
    }
}

Routine SceneManager::LoadFromBundles(std::string sceneName, Promise<bool> loaded) {
    const auto handle = std::make_shared<AddressablesProgressHandle>();
    _progressHandle = handle;
    std::string key = sceneName;
    std::optional<AssetLocation> location = FindLocation(key, sceneName);
    // One trailing letter is cut, once: "level_7b" is tried first, then "level_7". A name ending
    // in a digit gets no second lookup. The cast is needed because isalpha is undefined for
    // negative values.
    if (!location && !key.empty() && std::isalpha(static_cast<unsigned char>(key.back()))) {
        // A level's variant for a level group falls back to the level itself.
        key.pop_back();
        location = FindLocation(key, sceneName);
    }
    // Set even when nothing was found. From here the progress is at least a third; with the
    // dependencies half loaded it is (1 + 0.5 + 0) / 3 = 0.5.
    handle->IsLocationLookedUp = true;
    if (!location) {
        loaded.Reject(SceneNoLoadedException("The content has no scene " + sceneName));
        co_return;
    }

    const std::string dependenciesStep = " DownloadDependenciesAsync " + key;
    Log::Trace(GameLogTag::Scene, "Start DownloadDependenciesAsync " + key);
    Enter(sceneName, dependenciesStep);
    const BundleDownload dependencies = Bundles::Download({location->Label});
    handle->DependenciesHandle = dependencies;
    co_await WaitFor(dependencies);
    Exit(sceneName, dependenciesStep);
    Log::Trace(GameLogTag::Scene, "End DownloadDependenciesAsync " + key);
    if (dependencies.IsRejected()) {
        loaded.Reject(dependencies.GetError());
        co_return;
    }

    const std::string sceneStep = Format("LoadSceneAsync {0}", key);
    Log::TraceFormat(GameLogTag::Scene, "Start LoadSceneAsync {0}", key);
    Enter(sceneName, sceneStep);
    const BundleDownload scene = Scenes::LoadAsync(key);
    // Stored before the wait, so that the last third of the progress moves while the scene loads.
    handle->SceneHandle = scene;
    co_await WaitFor(scene);
    Exit(sceneName, sceneStep);
    Log::Trace(GameLogTag::Scene, "End LoadSceneAsync");
    if (scene.IsRejected()) {
        loaded.Reject(scene.GetError());
        co_return;
    }
    // Set only after success, and to the key that really loaded, which may be the level in place
    // of its variant.
    _currentScene = key;
    loaded.Resolve(true);
}

std::optional<AssetLocation> SceneManager::FindLocation(const std::string& key, const std::string& sceneName) {
    if (const auto known = _resourceLocations.find(key); known != _resourceLocations.end()) {
        return known->second;
    }
    Log::Trace(GameLogTag::Scene, key + " Start LoadResourceLocationsAsync");
    Enter(sceneName, "LoadResourceLocationsAsync");
    std::optional<AssetLocation> location = Bundles::Locate<SceneAsset>(key);
    Exit(sceneName, "LoadResourceLocationsAsync");
    Log::Trace(GameLogTag::Scene, "End LoadResourceLocationsAsync");
    // Only hits are kept; a key that was not found is looked up again the next time.
    if (location) {
        _resourceLocations[key] = *location;
    }
    return location;
}

// Each Enter needs an Exit with the same step text. Both take the requested name, not the
// shortened key, so that the level check gives the same answer in both.
void SceneManager::Enter(const std::string& sceneName, const std::string& step) const {
    if (IsLevel(sceneName)) {
        _timeProfilerManager->Enter(LevelLoadingRecord, step, true);
    }
}

void SceneManager::Exit(const std::string& sceneName, const std::string& step) const {
    if (IsLevel(sceneName)) {
        _timeProfilerManager->Exit(LevelLoadingRecord, step);
    }
}

void SceneManager::AddSubScene(const std::string& name) {
    if (GetSubSceneIndex(name) >= 0) {
        throw std::logic_error("Scene has been added twice: " + name);
    }
    // A failed load is ignored here and the name stays listed until RemoveSubScene takes it out.
    Scenes::LoadAsync(name, LoadMode::Additive).IgnoreRejection();
    _currentSubSceneList.push_back(name);
}

void SceneManager::RemoveSubScene(const std::string& name) {
    const int index = GetSubSceneIndex(name);
    if (index < 0) {
        throw std::logic_error("Scene has been removed, but doesn't loaded: " + name);
    }
    if (Scene* scene = Scenes::FindScene(name)) {
        Scenes::Unload(*scene);
    }
    _currentSubSceneList.erase(_currentSubSceneList.begin() + index);
}

int SceneManager::GetSubSceneIndex(const std::string& name) const {
    const auto found = std::ranges::find(_currentSubSceneList, name);
    return found == _currentSubSceneList.end() ? -1 : static_cast<int>(found - _currentSubSceneList.begin());
}

void SceneManager::OnSceneLoaded(Scene* scene) {
    // This hears of every loaded scene; those not listed as sub-scenes stay where they are.
    const int index = GetSubSceneIndex(scene->Name);
    if (index < 0) {
        return;
    }
    // The first sub-scene moves by -100, the second by -200, added to each root's own position.
    const Vector3 offset{0, 0, SubSceneDepth * static_cast<float>(index + 1)};
    for (SceneObject* root : scene->Roots) {
        root->SetPosition(root->GetPosition() + offset);
    }
    // The collider is made while the sub-scene is the active one; the previous scene is made
    // active again right after.
    Scene& active = Scenes::GetActive();
    Scenes::SetActive(*scene);
    SceneObject& collider = Instantiate(subSceneCollider);
    collider.SetPosition(collider.GetPosition() + offset);
    Scenes::SetActive(active);
}

void SceneManager::Dispose() {
    Scenes::OnLoaded().Remove(this, &SceneManager::OnSceneLoaded);
    for (const std::string& name : _currentSubSceneList) {
        if (Scene* scene = Scenes::FindScene(name)) {
            Scenes::Unload(*scene);
        }
    }
    // A current scene that is also listed as a sub-scene was handled by the loop above.
    if (_currentScene && !_currentScene->empty() && GetSubSceneIndex(*_currentScene) < 0) {
        if (Scene* scene = Scenes::FindScene(*_currentScene)) {
            Scenes::Unload(*scene);
        }
    }
}

}  // namespace Game
