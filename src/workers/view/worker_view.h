#pragma once

#include <optional>

#include "core/prelude.h"
#include "level/vocabulary/map_entity.h"
#include "workers/ai/ai_view_controller.h"
#include "workers/i_worker_view.h"
#include "workers/view/worker_skin_controller.h"

namespace Engine {
class FigureRenderer;
class Renderer;
class SpriteRenderer;
}  // namespace Engine

namespace Game {

class FXPlayable;
class FXPlayer;
class GameManager;
class WorkerFacade;

/// The visible worker: three jointed figures, one for each way it can face, of which one shows at a time and is
/// mirrored for the left; its shadow; the dust it raises as it runs; and the flashes of a teleport and of a boost.
/// Its effects play through the level's effect player, so they go back to its pool and hide with the interface.
class WorkerView : public MapEntity, public IWorkerView, public IAIViewController {
public:
    /// Seconds before a boost's trail shows, when it is asked for with a delay.
    static constexpr float BoostEffectDelay = 0.01f;

    // IWorkerView
    std::string GetGoalTag() const override { return GoalTag; }
    void SetDirection(eDirection direction) override;
    eDirection GetDirection() const override { return _currentDirection; }
    void SetVisibility(bool visible) override;
    bool GetVisibility() const override { return !_isInvisible; }
    Vector3 GetPosition() const override;
    void ShowMovementBoostEffect(bool show, bool withDelay) override;
    SceneObject* GetViewProjection(eDirection direction) const override;

    // IAIViewController
    void ShowTeleportationEffect() override;
    void ShowBoosterEffect(Vector3 position) override;
    void SetSkin(const SkeletonSkin& skin) override;

    void Initialize() override;
    void OnDestroy() override;

protected:
    void Construct() override;
    /// Figures are drawn facing left: a non-negative sign faces the view right.
    virtual void SetHorizontalScale(float sign);
    void ShowGroup(eDirection direction);
    void EnableGroups(bool top, bool bottomRight, bool bottom);

private:
    Routine ApplySkinOverFrames(const SkeletonSkin* skin, int index);
    Routine ShowBoostLater();
    /// Follows the view, `offset` away from it, until it is stopped.
    FXPlayable* PlayTrail(const Asset<Template>& effect, Vector3 offset);
    /// Stays where it was played and goes once its particles have died.
    void PlayFlash(const Asset<Template>& effect, Vector3 position);
    void SetShadowOpaque(bool opaque);
    void SetEffectsActive(bool active);

    InjectAll<Renderer> _bottomRenderers{"BottomRenderers"};
    InjectAll<Renderer> _bottomRightRenderers{"BottomRightRenderers"};
    InjectAll<Renderer> _topRightRenderers{"TopRightRenderers"};
    InjectOptional<Asset<Template>> _runEffect{"RunEffect"};
    InjectOptional<Asset<Template>> _teleportEffect{"TeleportEffect"};
    InjectOptional<Asset<Template>> _boosterRunEffect{"BoosterEffect"};
    InjectOptional<Asset<Template>> _boosterInteractEffect{"BoosterInteractEffect"};
    InjectAll<FigureRenderer> _skeletonComponents;
    /// A scope without the level's effects shows none.
    InjectOptional<FXPlayer> _fxPlayer;
    InjectOptional<WorkerFacade> _workerFacade;
    InjectOptional<SpriteRenderer> _shadowSpriteRenderer{"Shadow"};
    Inject<SignalBus> _signalBus;
    Inject<GameManager> _gameManager;

    eDirection _currentDirection = eDirection::BottomRight;
    bool _isInvisible = false;
    Weak<FXPlayable> _runPlayable;
    Weak<FXPlayable> _boosterPlayable;
    bool _isBoostPending = false;
    std::optional<WorkerSkinController> _workerSkinController;
};

}  // namespace Game
