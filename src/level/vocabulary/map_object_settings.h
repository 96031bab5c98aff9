#pragma once

#include <vector>

#include "core/prelude.h"
#include "level/vocabulary/level_enums.h"
#include "level/vocabulary/resource_type.h"

// The small designer records with which level objects are set up. Positions are offsets from the object.

namespace Game {

struct AppearanceSettings {
    bool ResetAnimationOnExit = false;
    bool UseAllAnimationsForInteract = false;
    bool UseAnimationForJumping = true;

    void Describe(Fields& fields);
};

/// The sounds of one state of an object.
struct AudioSettings {
    Asset<AudioClip> OnEnter;
    Asset<AudioClip> Idle;
    Asset<AudioClip> StartInteraction;
    Asset<AudioClip> Interaction;
    Asset<AudioClip> Finish;
    Asset<AudioClip> Special1;
    Asset<AudioClip> Special2;

    void Describe(Fields& fields);
};

struct DroppableSettings {
    Vector3 SpawnPosition;
    std::vector<Vector3> ExitPositions;

    void Describe(Fields& fields);
};

/// The effects of one state of an object.
struct FXSettings {
    Vector3 Position;
    Asset<Template> OnFinished;
    Asset<Template> OnStarted;
    Asset<Template> OnProcessed;
    Asset<Template> OnBonusApplyed;
    Asset<Template> OnSuperProcessed;
    Asset<Template> OnSuperStarted;

    void Describe(Fields& fields);
};

struct GoalAttentionSettings {
    /// Above an object of the usual size, unless the designer says otherwise.
    Vector3 Position{0, 1.3f, 0};

    void Describe(Fields& fields);
};

struct HammerBonusSettings {
    Vector3 Position;

    void Describe(Fields& fields);
};

/// How often an idle object draws the eye.
struct HighlightSettings {
    bool Enabled = false;
    float TimeMax = 30;  ///< Seconds.
    float TimeMin = 20;

    /// Uniform between the two.
    float GetRandomTime() const;
    void Describe(Fields& fields);
};

/// Where a hint popup stands on each side of an object of the usual size, unless the designer says otherwise.
struct HintSettings {
    Vector3 UpPosition{0, 1.4f, 0};
    Vector3 RightPosition{0.8f, 0.6f, 0};
    Vector3 DownPosition{0, -0.2f, 0};
    Vector3 LeftPosition{-0.8f, 0.6f, 0};

    /// Up for any side it does not know.
    Vector3 GetPosition(EHintPositionType type) const;
    void Describe(Fields& fields);
};

struct HintTutorialSettings {
    EHintPositionType HintPosition = EHintPositionType::Up;

    void Describe(Fields& fields);
};

/// Where workers stand while they work on the object: on way points of the map when there are any, else at offsets
/// from the state's position; the i-th worker to come takes the i-th stand.
struct InteractPositionSettings {
    /// The way points' objects.
    std::vector<SceneObject*> Points;
    std::vector<Vector3> Positions;

    /// The stands in the world, for a state standing at `statePosition` now.
    std::vector<Vector3> GetStands(Vector3 statePosition) const;
    void Describe(Fields& fields);
};

struct OutlineSettings {
    Vector3 Position;
    float Size = 1;
    EOutlineThickness Thickness = EOutlineThickness::Fat;
    Game::CustomOutlineType CustomOutlineType = Game::CustomOutlineType::None;

    void Describe(Fields& fields);
};

struct PathSettings {
    bool Attached = true;  ///< The object takes part in the way-point graph.

    void Describe(Fields& fields);
};

struct ProgressBarSettings {
    Vector3 Position;
    Vector3 PositionRoundBar;

    void Describe(Fields& fields);
};

/// How a dropped resource flies.
struct ResourceDropSettings {
    Asset<Template> ResourceTemplate;
    Vector3 StartDropPosition;
    Vector3 EndDropPosition;
    Asset<Sprite> OverrideIcon;
    float ResourceScale = 1;

    void Describe(Fields& fields);
};

/// A drop on top of what the interaction gives.
struct AdditionalResourceDropSettings : ResourceDropSettings {
    EResourceType ResourceType = EResourceType::Food;
    int Count = 0;

    void Describe(Fields& fields);
};

/// One of several extra drops, chosen by weight.
struct AdditionalResourceDropSettingsWeighed : AdditionalResourceDropSettings {
    int RandomWeight = 0;

    void Describe(Fields& fields);
};

struct TaskMarkerSettings {
    Vector3 Position;
    Vector3 CancelButtonPosition{0, 1, 0};

    void Describe(Fields& fields);
};

struct TapResourceTypeSpritePair {
    EResourceType Type = EResourceType::Food;
    Asset<Engine::Sprite> Sprite;

    void Describe(Fields& fields);
};

}  // namespace Game
