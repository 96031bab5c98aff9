#pragma once

#include <functional>

#include "core/prelude.h"
#include "engine/container/installer.h"
#include "level/vocabulary/level_enums.h"
#include "level/vocabulary/worker_settings.h"

namespace Game {

/// What a simply built worker is made of besides its controller.
struct SimpleWorkerSettings {
    EWorkerType WorkerType = EWorkerType::Dinosaur;
    float Speed = 1;
    float Epsilon = 0.2f;
    float GoHomeTimeout = 2;
    const Game::WorkerAudioSettings* WorkerAudioSettings = nullptr;
};

/// Builds a worker of the simple kind into its container: the standard steps, its facade and view, the controller that
/// `bindController` binds, the plain animation and the start, game-over and playing handlers. It has no collider,
/// shadow, effects, comics figure or input handler, so it can be neither tapped nor dragged, and it never changes its
/// look.
void InstallSimpleWorker(Engine::DiContainer& container, Engine::SceneObject& root,
                         const SimpleWorkerSettings& settings,
                         const std::function<void(Engine::DiContainer&)>& bindController);

/// Builds a dinosaur: a beast that runs the standard pipeline, walks straight home after it and is animated simply.
///
///     DinosaurInstaller: {Speed: 1.4, WorkerAudioSettings: {Moving: workers/dinosaur/steps}}
///     WorkerFacade: {WorkerType: Dinosaur}
///     children:
///       View: {WorkerView: {}, children: {up_right: ..., down_right: ..., down: ...}}
class DinosaurInstaller final : public Installer {
public:
    /// How near a way point counts as there.
    float Epsilon = 0.2f;
    /// Base walking speed, in units a second.
    float Speed = 1;
    /// Seconds a free dinosaur waits before it walks home.
    float GoHomeTimeout = 2;
    Game::WorkerAudioSettings WorkerAudioSettings;

    void Describe(Fields& fields) override;
    void InstallBindings(DiContainer& container) override;
};

}  // namespace Game
