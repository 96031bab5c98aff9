#pragma once

#include "core/prelude.h"
#include "engine/tween/ease.h"

namespace Engine {
class RectTransform;
}

namespace Game {

/// The small reward van of the chest window: it drives in from the right, shakes as each reward lands in it and
/// drives off to the left. The level's win window drives it the same way.
///
///     _van->ResetPosition();
///     _van->MoveToCenter([this] { _continueButton->SetInteractable(true); });
class ChestWindowVan final : public Component {
public:
    /// Off-screen on the right, at its present height, and standing still.
    void ResetPosition();
    void MoveToCenter(std::function<void()> onComplete = {});
    /// Off-screen on the left; then back to the start.
    void MoveToEnd(std::function<void()> onComplete = {});
    /// A short shake of the scale, skipped while the van still moves or shakes.
    void Punch();

    /// Where the rewards fly to, in world space.
    Vector3 RewardsTargetPosition() const;
    /// Local x of the point off-screen on the right, or on the left.
    Vector3 GetTargetPosition(bool isStart) const;

    void Describe(Fields& fields) override;

private:
    void MoveTo(float x, std::function<void()> onComplete, bool resetAfter);
    void PlaceAtStart();
    void ToggleWheels(bool rotate);

    float _moveDuration = 1;          ///< Seconds.
    float _wheelSpinDuration = 1.5f;  ///< Seconds a turn.
    Ease _moveEase = Ease::Linear;
    RectTransform* _rewardsTarget = nullptr;
    std::vector<RectTransform*> _wheels;
};

}  // namespace Game
