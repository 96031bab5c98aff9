#pragma once

#include <functional>
#include <string>

#include "engine/math/vector.h"
#include "level/feedback/hint_rows.h"

namespace Game {

/// A hint popup over a level object or a worker, as its provider fills it. The hint manager hands it out already
/// placed above the provider, typed, fitted and fading in; the provider then sets its type and position, adds its rows
/// and fits it to the screen after each row. Every call returns the popup, so calls chain:
///
///     hint.SetType(UIHint::UIHintType::Require).SetPosition(GetHintPosition(EHintPositionType::Up));
///     hint.AddRow(UIRowDefinitionNegative{"", cost}).FitToScreen();
class UIHint {
public:
    /// The popup's look and the key of its sprite: one kind, and at most one side.
    enum class UIHintType {
        None = 0,
        Give = 1,
        Require = 2,
        ErrorNoFreeWorkers = 4,
        ErrorNoFreeWorkersDouble = 8,
        ErrorNoFreeDinosaurs = 16,
        ErrorNoWorkers = 32,
        ErrorNoPath = 64,
        ErrorNoPathHome = 128,
        /// Also the frame of the free-worker row.
        ErrorNoResources = 256,
        ErrorNeedFood = 512,
        NeedWater = 1024,
        Down = 2048,
        /// Names the default sprites; never set on a popup.
        Up = 4096,
        Left = 8192,
        Right = 16384,
    };

    /// The kinds drawn on a background.
    static constexpr int BackgroundMask = 0x103;
    /// The kinds whose icon fills the popup.
    static constexpr int FullSizeIconMask = 0x67c;

    virtual ~UIHint() = default;

    /// The names of the set flags in ascending order of value, joined by ", "; "None" for none.
    static std::string ToText(UIHintType type);

    virtual UIHint& SetType(UIHintType type) = 0;
    virtual UIHintType GetHintType() const = 0;
    /// Where the popup's pivot stands in the world.
    virtual UIHint& SetPosition(Engine::Vector3 position) = 0;

    virtual UIHint& AddRow(const UIRowDefinition& row) = 0;
    virtual UIHint& AddRow(const UIRowDefinitionNegative& row) = 0;
    virtual UIHint& AddRow(const UIRowDefinitionMixed& row) = 0;
    virtual UIHint& AddRow(const UIRowDefinitionSlash& row) = 0;
    virtual UIHint& AddRow(const UIRowDefinitionWorker& row) = 0;
    virtual UIHint& AddRow(const UIRowDefinitionQuestion& row) = 0;

    /// Moves the popup inside the screen after its size changed.
    virtual UIHint& FitToScreen() = 0;
    virtual UIHint& SetSmallHint() = 0;
    virtual UIHint& SetMediumHint() = 0;
    virtual UIHint& SetNormalHint() = 0;
    virtual UIHint& SetErrorAnimation() = 0;
    /// Fades out at once and calls back, if given, when it is invisible. It stays with the manager until removed.
    virtual UIHint& FadeVeryFastOut(std::function<void()> callback = {}) = 0;
};

constexpr UIHint::UIHintType operator|(UIHint::UIHintType left, UIHint::UIHintType right) {
    return static_cast<UIHint::UIHintType>(static_cast<int>(left) | static_cast<int>(right));
}

constexpr UIHint::UIHintType operator&(UIHint::UIHintType left, UIHint::UIHintType right) {
    return static_cast<UIHint::UIHintType>(static_cast<int>(left) & static_cast<int>(right));
}

/// The type holds any of the flags.
constexpr bool HasAnyFlag(UIHint::UIHintType type, UIHint::UIHintType flags) {
    return (type & flags) != UIHint::UIHintType::None;
}

}  // namespace Game
