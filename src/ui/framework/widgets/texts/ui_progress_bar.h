#pragma once

#include "core/prelude.h"

namespace Engine {
class Image;
class RectTransform;
}  // namespace Engine

namespace Game {

enum class UIProgressBarSpriteType { Default, LowTime };

struct UIProgressBarSpriteSettings {
    UIProgressBarSpriteType SpriteType = UIProgressBarSpriteType::Default;
    Asset<Sprite> SpriteImage;

    bool IsValid() const { return static_cast<bool>(SpriteImage); }
    void Describe(Fields& fields);
};

/// A gauge whose foreground fill is the progress, with a marker at the tip of the fill and foregrounds to switch, such
/// as a red one when time runs low. A round gauge turns its rotor, and the marker with it.
///
///     UIProgressBar:
///       BackgroundImage: .
///       ForegroundImage: Fill
///       ForegroundSpriteSettings: [{SpriteImage: ui/bar_fill_green}, {SpriteType: LowTime, SpriteImage:
///       ui/bar_fill_red}] Pivot: Tip
class UIProgressBar final : public Component {
public:
    float Progress() const;
    void SetProgress(float progress);
    bool IsVisible() const;
    void SetVisible(bool isVisible);
    Engine::Image* FillAmount() const { return _foregroundImage; }

    void ResetState(float defaultFill = 0);
    /// Keeps the sprite when the kind is the current one or has no entry.
    void SetForegroundSprite(UIProgressBarSpriteType spriteType);
    /// Where the tip of the fill is in the world; the gauge's own place when it has no marker that follows the fill.
    Vector3 GetProgressPosition();

    const std::vector<UIProgressBarSpriteSettings>& SpriteSettings() const { return _foregroundSpriteSettings; }

    void Describe(Fields& fields) override;
    void OnCreate() override { ResetState(0); }

private:
    /// False for a fill that has no tip to follow.
    bool PlaceTip();

    Engine::Image* _backgroundImage = nullptr;
    Engine::Image* _foregroundImage = nullptr;
    std::vector<UIProgressBarSpriteSettings> _foregroundSpriteSettings;
    bool _useRotorPivot = true;
    Engine::RectTransform* _rotor = nullptr;
    Engine::RectTransform* _pivot = nullptr;
    UIProgressBarSpriteType _currentForegroundSpriteType = UIProgressBarSpriteType::Default;
};

}  // namespace Game
