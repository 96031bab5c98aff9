/*
 * Sets up a goal's attention icon at the position its target gives, and lets callers change its
 * tint and floor tag afterwards.
 */
#include "ui/level/attention/goal_attention_icon.h"

#include "engine/data/fields.h"
#include "engine/scene/component_type.h"
#include "engine/ui/images/image.h"
#include "interactables/framework/providers/goal_attention_settings_provider.h"
#include "ui/level/floors/floor_tag.h"

namespace Game {

namespace {

/// The pin over a hidden object takes on the lilac grey of the smoke and lets it show through.
constexpr Color UnderSmokeTint{0.8f, 0.78f, 0.88f, 0.55f};
// Full white and opaque, for a pin that is not under smoke.
constexpr Color LitTint{1, 1, 1, 1};

}  // namespace

const ComponentType<GoalAttentionIcon> goalAttentionIconType;

void GoalAttentionIcon::Describe(Fields& fields) {
    fields("Pin", _pin);
    fields("FloorTag", _floorTag);
}

void GoalAttentionIcon::Reinitialize(IGoalAttentionSettingsProvider* target) {
    _position.Set(Object(), target->GetGoalAttentionPosition());
    // Both resets clear what an earlier use may have left, so the icon starts lit and without a
    // floor tag.
    SetUnderSmoke(false);
    ShowFloor(std::nullopt, ESubLevelType::Main);
}

// Without a floor the tag is hidden and the second argument has no effect, which is why
// Reinitialize can pass Main there.
void GoalAttentionIcon::ShowFloor(std::optional<ESubLevelType> floor, ESubLevelType shown) {
    if (floor) {
        _floorTag->Show(*floor, shown);
    } else {
        _floorTag->Hide();
    }
}

void GoalAttentionIcon::SetUnderSmoke(bool isUnderSmoke) {
    // Stored even when there is no pin to tint.
    _isUnderSmoke = isUnderSmoke;
    if (_pin) {
        _pin->SetColor(isUnderSmoke ? UnderSmokeTint : LitTint);
    }
}

}  // namespace Game
