#pragma once

#include "engine/math/vector.h"
#include "meta/events/event_enums.h"

namespace Engine {
class CanvasGroup;
class Fields;
class SceneObject;
}  // namespace Engine

namespace Game {

class UIButton2022;

/// One suspect of the accusation: the cut-out figure that grows when chosen, the glow behind it, and the button over
/// both.
struct CharacterView {
    EEventHalloweenCharacter Character = EEventHalloweenCharacter::Gardener;
    UIButton2022* CharacterFacadeButton = nullptr;
    Engine::SceneObject* CharacterGroup = nullptr;
    Engine::SceneObject* CharacterBacklight = nullptr;
    Engine::Vector3 DoInScale{1.1f, 1.1f, 1.1f};
    Engine::Vector3 DoOutScale{1, 1, 1};
    float TweenTime = 0.5f;  ///< Seconds.
    /// Made on the backlight when the template has none.
    Engine::CanvasGroup* CharacterBacklightCanvasGroup = nullptr;

    /// Unchosen at once: no glow, the figure at its own size.
    void SetDefaultView();
    void DoIn();
    void DoOut();
    bool IsIn() const { return _isIn; }

    void Describe(Engine::Fields& fields);

private:
    void Tween(const Engine::Vector3& scale, float alpha);

    bool _isIn = false;
};

}  // namespace Game
