#pragma once

#include <deque>
#include <functional>
#include <map>

#include "core/prelude.h"
#include "engine/assets/catalog.h"
#include "engine/async/promise.h"

namespace Engine {
struct Scene;
}

namespace Game {

class AsyncManager;
class IProgressHandle;
class ProfilerManager;
class SceneLoaderCommand;

/// The scene cannot be loaded: it is in no catalog, or its content cannot be fetched or read.
class SceneNoLoadedException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The only way from one scene to the next. Each switch becomes a `SceneLoaderCommand`, and they run strictly one
/// after another behind a covered screen. Scenes that ship with the game load from the device; the others, the
/// levels, come from the downloadable content, and a level scene of a group that has none falls back to the level's
/// own. Sub-scenes may be kept beside the current scene.
class SceneManager final : public Service, public IInitializable, public ITickable, public IDisposable {
public:
    static constexpr char MenuScene[] = "menu";

    /// Called once, with whether the scene asked for is the one that shows.
    using Callback = std::function<void(bool)>;

    // Switching

    /// Runs from the next frame, after the switches asked for before it. When the scene cannot be loaded, the menu is
    /// loaded instead and the callback hears false. In a test bench it loads at once, without a transition.
    void SwitchScene(const std::string& sceneName, Callback callback = {});
    /// The callback ends with its owner.
    void SwitchScene(const std::string& sceneName, const Owner& owner, Callback callback);

    /// No switch is queued or running.
    bool IsReady() const { return _cmdQueue.empty(); }
    /// False in a test bench, where the game's states should not switch scenes.
    bool IsInitialized() const { return _isInitialized; }
    /// Of the load in flight, or else of the last one; 0 before any.
    float GetSceneProgress() const;
    /// The scene loaded last, if any since the start.
    const std::optional<std::string>& GetCurrentScene() const { return _currentScene; }

    /// Loads the scene in place of every other. Resolves with true, or rejects with the reason.
    Promise<bool> SetCurrentSceneAsync(const std::string& sceneName);
    static void TraceLoadFailure(const std::string& sceneName, const std::exception_ptr& error);

    // Sub-scenes, each further back than the one before

    /// Throws `std::logic_error` when it has been added already.
    void AddSubScene(const std::string& name);
    /// Throws `std::logic_error` when it has not been added.
    void RemoveSubScene(const std::string& name);
    /// -1 when it has not been added.
    int GetSubSceneIndex(const std::string& name) const;

    void Initialize() override;
    void Tick() override;
    void Dispose() override;

private:
    void Construct() override;
    Routine LoadFromBuild(std::string sceneName, Promise<bool> loaded);
    Routine LoadFromBundles(std::string sceneName, Promise<bool> loaded);
    std::optional<AssetLocation> FindLocation(const std::string& key, const std::string& profilerStep);
    void OnSceneLoaded(Scene* scene);
    void Enter(const std::string& sceneName, const std::string& step) const;
    void Exit(const std::string& sceneName, const std::string& step) const;

    std::deque<std::shared_ptr<SceneLoaderCommand>> _cmdQueue;
    std::vector<std::string> _currentSubSceneList;
    std::optional<std::string> _currentScene;
    bool _isTestScene = false;
    bool _isInitialized = false;
    std::shared_ptr<IProgressHandle> _progressHandle;
    /// Found in the catalog before, by key.
    std::map<std::string, AssetLocation> _resourceLocations;

    Inject<Factory<SceneLoaderCommand, std::string, Callback>> _sceneLoaderCommandFactory;
    Inject<AsyncManager> _asyncManager;
    Inject<ProfilerManager> _timeProfilerManager;
    Inject<std::vector<std::string>> _sceneInBuild{"SceneInBuild"};
};

}  // namespace Game
