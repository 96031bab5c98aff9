#pragma once

#include "core/prelude.h"
#include "engine/container/installer.h"
#include "level/vocabulary/level_enums.h"
#include "level/vocabulary/worker_settings.h"

namespace Engine {
class Renderer;
}

namespace Game {

class WorkerView;

/// The renderers of one facing of a worker's view: the id under which the view takes them and the name of that
/// facing's figure.
struct WorkerFacing {
    std::string_view Id;
    std::string_view Figure;
};

inline constexpr WorkerFacing WorkerFacings[] = {
    {"TopRightRenderers", "up_right"},
    {"BottomRightRenderers", "down_right"},
    {"BottomRenderers", "down"},
};

/// The renderers of one facing that are on as the view is made; one switched off in the template stays out.
std::vector<Engine::Renderer*> EnabledFacingRenderers(WorkerView& view, std::string_view figure);

/// Builds one worker in its own container: finds its parts in its object by their names, binds one of each, declares
/// the worker's own signal and binds the factories of the AI steps that its controller uses. The other kinds of
/// worker derive from it and change single steps.
///
///     Worker:
///       Scope:
///       WorkerInstaller: {Speed: 1.6, WorkerAudioSettings: {Moving: workers/steps}}
///       WorkerFacade: {WorkerType: Worker, SimpleSkeletonSkin: workers/skins/simple}
///       children:
///         View: {WorkerView: {}, children: {up_right: ..., down_right: ..., down: ..., Shadow: ...}}
class WorkerInstaller : public Installer {
public:
    /// How near a way point counts as there.
    float Epsilon = 0.2f;
    /// Seconds a free worker waits before it walks home.
    float GoHomeTimeout = 2;
    Asset<Template> RunEffect;
    /// Base walking speed, in units a second.
    float Speed = 1;
    Asset<Template> TeleportationEffect;
    /// Shown while a factor speeds up its walk.
    Asset<Template> BoosterEffect;
    /// Shown where a sped-up worker works.
    Asset<Template> BoosterInteractEffect;
    Game::WorkerAudioSettings WorkerAudioSettings;
    /// The walk out at the end of a level hides it at its goal.
    bool HideOnExit = true;

    void Describe(Fields& fields) override;
    void InstallBindings(DiContainer& container) override;

protected:
    virtual void BindFacade(DiContainer& container);
    virtual void BindWorkerController(DiContainer& container);
    virtual void SetupTaskFactories(DiContainer& container);
    virtual void BindWorkerView(DiContainer& container);
    virtual void BindHandlers(DiContainer& container);
    virtual void BindAnimationController(DiContainer& container);
    virtual void BindComicsController(DiContainer& container, WorkerView& view);
    virtual void DeclareSignals(DiContainer& container);
    virtual EWorkerType GetWorkerType() const { return EWorkerType::Worker; }
    virtual void BindInputHandler(DiContainer& container);

    /// The effect templates, the figures' parts and the three groups of renderers of the view.
    void BindViewParts(DiContainer& container, WorkerView& view);
    void BindAnimatorEventListener(DiContainer& container, WorkerView& view);
    /// The shadow sprite under the view's "Shadow", when it has one.
    void BindShadow(DiContainer& container, WorkerView& view);
};

}  // namespace Game
