/*
 * Ties the designer records to named data fields and answers the few questions that take more than
 * a stored value: a random highlight delay, the hint offset for a side and the places where
 * workers stand. Each key is written apart from its member, so a member can be renamed while its
 * key stays as the data has it.
 */
#include "level/vocabulary/map_object_settings.h"

#include "engine/data/fields.h"
#include "engine/math/codecs.h"
#include "engine/runtime/random.h"
#include "engine/scene/scene_object.h"

namespace Game {

void AppearanceSettings::Describe(Fields& fields) {
    fields("ResetAnimationOnExit", ResetAnimationOnExit);
    fields("UseAllAnimationsForInteract", UseAllAnimationsForInteract);
    fields("UseAnimationForJumping", UseAnimationForJumping);
}

void AudioSettings::Describe(Fields& fields) {
    fields("OnEnter", OnEnter);
    fields("Idle", Idle);
    fields("StartInteraction", StartInteraction);
    fields("Interaction", Interaction);
    fields("Finish", Finish);
    fields("Special1", Special1);
    fields("Special2", Special2);
}

void DroppableSettings::Describe(Fields& fields) {
    fields("SpawnPosition", SpawnPosition);
    fields("ExitPositions", ExitPositions);
}

void FXSettings::Describe(Fields& fields) {
    fields("Position", Position);
    fields("OnFinished", OnFinished);
    fields("OnStarted", OnStarted);
    fields("OnProcessed", OnProcessed);
    fields("OnBonusApplyed", OnBonusApplyed);
    fields("OnSuperProcessed", OnSuperProcessed);
    fields("OnSuperStarted", OnSuperStarted);
}

void GoalAttentionSettings::Describe(Fields& fields) {
    fields("Position", Position);
}

void HammerBonusSettings::Describe(Fields& fields) {
    fields("Position", Position);
}

float HighlightSettings::GetRandomTime() const {
    // The lower bound goes first, although the fields are described the other way round. The
    // defaults give 20 to 30 seconds. Enabled is not looked at here, so that check is up to the
    // caller.
    return Random::Range(TimeMin, TimeMax);
}

void HighlightSettings::Describe(Fields& fields) {
    fields("Enabled", Enabled);
    fields("TimeMax", TimeMax);
    fields("TimeMin", TimeMin);
}

Vector3 HintSettings::GetPosition(EHintPositionType type) const {
    switch (type) {
        case EHintPositionType::Right:
            return RightPosition;
        case EHintPositionType::Down:
            return DownPosition;
        case EHintPositionType::Left:
            return LeftPosition;
        // Up has no case of its own: it shares this branch with any number outside the
        // enumeration, so a position comes back either way.
        default:
            return UpPosition;
    }
}

void HintSettings::Describe(Fields& fields) {
    fields("UpPosition", UpPosition);
    fields("RightPosition", RightPosition);
    fields("DownPosition", DownPosition);
    fields("LeftPosition", LeftPosition);
}

void HintTutorialSettings::Describe(Fields& fields) {
    fields("HintPosition", HintPosition);
}

// Way points replace the offsets and are not added to them: two points and three offsets give two
// stands. With both lists empty the result is empty too, so check the size before indexing.
std::vector<Vector3> InteractPositionSettings::GetStands(Vector3 statePosition) const {
    std::vector<Vector3> stands;
    if (!Points.empty()) {
        for (const SceneObject* point : Points) {
            // Already a world position, so statePosition is not added. It is read afresh on each
            // call, and the list must hold no null.
            stands.push_back(point->GetPosition());
        }
        return stands;
    }
    for (const Vector3 offset : Positions) {
        // A state at (10, 4, 0) with the offset (1, 0, 0) gives the stand (11, 4, 0).
        stands.push_back(statePosition + offset);
    }
    return stands;
}

void InteractPositionSettings::Describe(Fields& fields) {
    fields("Points", Points);
    fields("Positions", Positions);
}

void OutlineSettings::Describe(Fields& fields) {
    fields("Position", Position);
    fields("Size", Size);
    fields("Thickness", Thickness);
    fields("CustomOutlineType", CustomOutlineType);
}

void PathSettings::Describe(Fields& fields) {
    fields("Attached", Attached);
}

void ProgressBarSettings::Describe(Fields& fields) {
    fields("Position", Position);
    fields("PositionRoundBar", PositionRoundBar);
}

void ResourceDropSettings::Describe(Fields& fields) {
    fields("ResourceTemplate", ResourceTemplate);
    fields("StartDropPosition", StartDropPosition);
    fields("EndDropPosition", EndDropPosition);
    fields("OverrideIcon", OverrideIcon);
    fields("ResourceScale", ResourceScale);
}

void AdditionalResourceDropSettings::Describe(Fields& fields) {
    // This Describe hides the base's, so the inherited fields are described only because of this
    // call.
    ResourceDropSettings::Describe(fields);
    fields("ResourceType", ResourceType);
    fields("Count", Count);
}

void AdditionalResourceDropSettingsWeighed::Describe(Fields& fields) {
    // The direct base calls its own base in turn, so this one line covers both inherited levels.
    AdditionalResourceDropSettings::Describe(fields);
    fields("RandomWeight", RandomWeight);
}

void TaskMarkerSettings::Describe(Fields& fields) {
    fields("Position", Position);
    fields("CancelButtonPosition", CancelButtonPosition);
}

void TapResourceTypeSpritePair::Describe(Fields& fields) {
    fields("Type", Type);
    fields("Sprite", Sprite);
}

}  // namespace Game
