#pragma once

#include <memory>

#include "core/prelude.h"
#include "engine/container/pool.h"
#include "engine/math/color.h"

namespace Engine {
class Image;
class RectTransform;
class Text;
}  // namespace Engine

namespace Game {

class BonusManager;
class GameManager;
class GameWindowManagerMirror;
class IBonus;
class UIButton2022;
class WindowManager;

enum class BonusPanelItemState { Locked, Empty, Ready, Active };

/// One slot of the bonus panel: the bonus's icon with a lock, a buy face, the number owned, or, while a timed bonus
/// runs, a sweeping fill and the seconds left. A ready slot starts its bonus; an empty one offers to buy it.
class BonusPanelItem final : public Component {
public:
    using Pool = Engine::Pool<BonusPanelItem, SceneObject*, std::shared_ptr<IBonus>>;

    void Reinitialize(SceneObject* underTransform, std::shared_ptr<IBonus> bonus);
    void OnSpawn(SceneObject* underTransform, std::shared_ptr<IBonus> bonus) { Reinitialize(underTransform, bonus); }
    void OnDespawn() { SetState(BonusPanelItemState::Ready); }

    void SetState(BonusPanelItemState newState);
    BonusPanelItemState GetState() const { return _currentState; }
    void ToggleFx(bool isActive);
    const std::shared_ptr<IBonus>& Bonus() const { return _bonus; }

    bool Visible() const;
    void SetVisible(bool visible);
    bool Interactable() const;
    void SetInteractable(bool interactable);
    /// What a press on the slot lands on, below the slot's own object.
    SceneObject& PressTarget() const;

    /// "99+" from 100 on.
    static std::string FormatCount(int count);

    void Describe(Fields& fields) override;
    void Construct() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void OnButtonClick();
    void ShowFaces(bool lock, bool buy, bool count);
    void ShowOwnedCount();

    Engine::Image* _backgroundImage = nullptr;
    Engine::Image* _foregroundImage = nullptr;
    Engine::Image* _iconImage = nullptr;
    Engine::RectTransform* _lockState = nullptr;
    Engine::RectTransform* _buyState = nullptr;
    Engine::RectTransform* _countState = nullptr;
    Engine::Text* _countText = nullptr;
    Color _timerTextColor{1, 0.94f, 0.55f};
    UIButton2022* _button = nullptr;
    std::vector<SceneObject*> _particleEffects;

    Inject<SignalBus> _signalBus;
    Inject<WindowManager> _windowManager;
    Inject<GameManager> _gameManager;
    Inject<BonusManager> _bonusManager;
    Inject<GameWindowManagerMirror> _gameWindowManagerMirror;

    BonusPanelItemState _currentState = BonusPanelItemState::Empty;
    std::shared_ptr<IBonus> _bonus;
};

}  // namespace Game
