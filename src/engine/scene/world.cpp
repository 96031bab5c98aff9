#include "engine/scene/world.h"

#include <algorithm>
#include <utility>

#include "engine/assets/assets.h"
#include "engine/container/di_container.h"
#include "engine/container/scope.h"
#include "engine/device/resident_memory.h"
#include "engine/graphics/rendering.h"
#include "engine/runtime/time.h"
#include "engine/scene/composer.h"

namespace Engine {

World::World() : _emptyContainer(std::make_unique<DiContainer>()) {
    _activeScene = &AddScene("");
    Runtime::On(FramePhase::Loading).Add(this, &World::FreeBuried);
    Runtime::On(FramePhase::Update).Add(this, &World::Update);
    Runtime::On(FramePhase::LateUpdate).Add(this, &World::LateUpdate);
    Runtime::On(FramePhase::Cleanup).Add(this, &World::DestroyDue);
    // A scene that came in this frame's loading is drawn without the old one's pictures beside it in memory.
    Runtime::On(FramePhase::Cleanup).Add(this, &World::FreeBuried);
    // A trim walks the whole heap, one to a few milliseconds, which would make its frame late.
    Runtime::OnBetweenFrames().Add(this, &World::TrimHeapNowAndThen);
    Runtime::OnPause().Add(this, [this](bool isPaused) {
        Broadcast([isPaused](Component& component) { component.OnApplicationPause(isPaused); });
    });
    Runtime::OnFocus().Add(this, [this](bool isFocused) {
        Broadcast([isFocused](Component& component) { component.OnApplicationFocus(isFocused); });
    });
    Runtime::OnQuitting().Add(this, [this] { Broadcast(&Component::OnApplicationQuit); });
    Runtime::OnShutdown().Add(this, &World::Shutdown);
}

World::~World() = default;

// Scenes

SceneObject& World::LoadProject(const BlueprintHandle& blueprint) {
    if (_lastingScene.LoadedRoot) {
        throw std::logic_error("The project is loaded already");
    }
    Populate(_lastingScene, blueprint);
    StartPending();
    return *_lastingScene.LoadedRoot;
}

Scene& World::Load(std::string name, const BlueprintHandle& blueprint, LoadMode mode) {
    if (mode == LoadMode::Single) {
        UnloadAll();
        Bury();
        _activeScene->Name = std::move(name);
    }
    Scene& scene = mode == LoadMode::Single ? *_activeScene : AddScene(std::move(name));
    try {
        Populate(scene, blueprint);
    } catch (...) {
        Unload(scene);
        throw;
    }
    OnLoaded.Invoke(&scene);
    StartPending();
    return scene;
}

void World::Unload(Scene& scene) {
    DestroyRoots(scene);
    std::erase(_loadedScenes, &scene);
    if (_activeScene == &scene) {
        _activeScene = _loadedScenes.empty() ? &AddScene("") : _loadedScenes.front();
    }
}

DiContainer* World::GetProjectContainer() const {
    DiContainer& container = GetContainerOf(_lastingScene);
    return &container == _emptyContainer.get() ? nullptr : &container;
}

DiContainer& World::GetContainerOf(const Scene& scene) const {
    for (const SceneObject* root : {scene.LoadedRoot, _lastingScene.LoadedRoot}) {
        if (root && root->_container) {
            return *root->_container;
        }
    }
    return *_emptyContainer;
}

Scene& World::AddScene(std::string name) {
    return *_loadedScenes.emplace_back(&_scenes.emplace_back(std::move(name)));
}

void World::Populate(Scene& scene, const BlueprintHandle& blueprint) {
    DiContainer& outer = GetContainerOf(_lastingScene);
    SceneObject& root = blueprint.Build(nullptr);
    root.Unlink();
    root.Link(nullptr, scene);
    scene.LoadedRoot = &root;
    Composer::BringToLife(root, outer);
    // The scene's blueprint and most of its assets are in forms of their own now.
    Assets::ReleaseFilePages();
}

void World::DestroyRoots(Scene& scene) {
    // A callback may make new objects while the old ones go.
    const auto isStanding = [](const SceneObject* root) { return !root->_isDying; };
    while (std::ranges::any_of(scene.Roots, isStanding)) {
        Composer::Destroy(std::vector(scene.Roots));
    }
}

void World::UnloadAll() {
    for (Scene* scene : std::vector(_loadedScenes.rbegin(), _loadedScenes.rend())) {
        Unload(*scene);
    }
}

// Memory

SceneObject& World::Keep(std::unique_ptr<SceneObject> object) {
    return *_objects.emplace_back(std::move(object));
}

void World::DestroyLater(SceneObject& object, float delay) {
    _doomed.push_back({&object, Time::Scaled() + delay});
}

void World::Bury() {
    for (std::unique_ptr<SceneObject>& object : _objects) {
        if (object->IsDestroyed()) {
            _buriedObjects.push_back(std::move(object));
        }
    }
    std::erase(_objects, nullptr);
    _buriedScenes.splice(_buriedScenes.end(), _scenes, _scenes.begin(), std::prev(_scenes.end()));
}

void World::FreeBuried() {
    if (_buriedScenes.empty()) {
        return;
    }
    // What was put under a destroyed parent must not outlast that parent's memory.
    DestroyDue();
    for (std::vector<Component*>* list : {&_starting, &_updating, &_lateUpdating}) {
        std::erase_if(*list, [](const Component* component) { return component->IsDestroyed(); });
    }
    std::erase_if(_doomed, [](const Doomed& doomed) { return doomed.Object->IsDestroyed(); });
    while (!_buriedObjects.empty()) {
        _buriedObjects.pop_back();
    }
    _buriedScenes.clear();
    // The pictures and sounds that only the old scenes held would otherwise stay in memory until the next switch.
    Assets::ReleaseUnused();
    // What the old scenes showed a while ago, and the new ones may not, would otherwise meet the new scene's art.
    Rendering::ReleaseHiddenArt();
    // A scene's many small objects leave the heap with holes that it would keep for good.
    Trim();
}

void World::TrimHeapNowAndThen() {
    // Some seconds at a player's pace: a level's load, its windows and its effects leave free pages between switches.
    constexpr int StepsBetweenTrims = 300;
    if (++_stepsSinceTrim >= StepsBetweenTrims) {
        Trim();
    }
}

void World::Trim() {
    ResidentMemory::ReturnFreePages();
    ResidentMemory::BackHeapWithLargePages();
    // A picture sent to the driver, a sound that plays and the system's reading ahead leave the bundles' pages in
    // memory, those of the assets around them too.
    Assets::ReleaseFilePages();
    _stepsSinceTrim = 0;
}

// The frame

void World::Enlist(Component& component) {
    if (!component._isStarted) {
        _starting.push_back(&component);
        Runtime::RequestFrame();
    }
    if (component._wantsUpdate && !std::exchange(component._isListedForUpdate, true)) {
        _updating.push_back(&component);
    }
    if (component._wantsLateUpdate && !std::exchange(component._isListedForLateUpdate, true)) {
        _lateUpdating.push_back(&component);
    }
}

void World::LeaveUpdates(Component& component, bool update, bool lateUpdate) {
    // The lists drop it when they are next walked.
    component._wantsUpdate = component._wantsUpdate && !update;
    component._wantsLateUpdate = component._wantsLateUpdate && !lateUpdate;
}

void World::StartPending() {
    while (!_starting.empty()) {
        for (Component* component : std::exchange(_starting, {})) {
            if (component->_isRunning && !std::exchange(component->_isStarted, true)) {
                Guarded([component] { component->OnStart(); });
            }
        }
    }
}

void World::Update() {
    StartPending();
    RunUpdates(_updating, &Component::OnUpdate, &Component::_wantsUpdate, &Component::_isListedForUpdate);
}

void World::LateUpdate() {
    StartPending();
    RunUpdates(_lateUpdating, &Component::OnLateUpdate, &Component::_wantsLateUpdate,
               &Component::_isListedForLateUpdate);
}

void World::RunUpdates(std::vector<Component*>& list, void (Component::*update)(), bool Component::* wants,
                       bool Component::* isListed) {
    for (size_t index = 0, count = list.size(); index < count; ++index) {
        Component* component = list[index];
        if (component->_isRunning && component->_isStarted && component->*wants && !component->_isResting) {
            Guarded([&] { (component->*update)(); });
        }
    }
    std::erase_if(list, [wants, isListed](Component* component) {
        component->*isListed = component->_isRunning && component->*wants;
        return !(component->*isListed);
    });
}

void World::DestroyDue() {
    const auto isDue = [now = Time::Scaled()](const Doomed& doomed) { return doomed.DueTime <= now; };
    while (std::ranges::any_of(_doomed, isDue)) {
        for (const Doomed& doomed : std::exchange(_doomed, {})) {
            if (isDue(doomed)) {
                doomed.Object->DestroyNow();
            } else {
                _doomed.push_back(doomed);
            }
        }
    }
    if (const float scale = Time::GetScale(); scale > 0 && !_doomed.empty()) {
        const double next = std::ranges::min(_doomed, {}, &Doomed::DueTime).DueTime;
        Runtime::RequestFrame((next - Time::Scaled()) / scale);
    }
}

void World::Broadcast(const std::function<void(Component&)>& notify) {
    for (SceneObject* root : Scenes::GetRoots()) {
        for (Component* component : root->CollectComponents()) {
            if (component->IsPresent()) {
                Guarded([&] { notify(*component); });
            }
        }
    }
}

void World::Shutdown() {
    UnloadAll();
    DestroyRoots(_lastingScene);
    UnloadAll();
    _lastingScene.LoadedRoot = nullptr;
    Bury();
    FreeBuried();
}

}  // namespace Engine
