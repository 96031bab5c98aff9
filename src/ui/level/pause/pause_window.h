#pragma once

#include "engine/tween/tween.h"
#include "ui/framework/windows/base_window.h"

namespace Game {

class UIButton2022;

/// The level's pause: play on, switch music and sounds, or ask to leave the level. In developer mode it also shows
/// the level's statistics and the cheat panel.
///
///     _gameWindowManager->Show<PauseWindow>();
///
/// It lives with the level scene and registers with the level's window manager.
class PauseWindow final : public BaseWindow {
public:
    /// Where a layout rests while the window shows and while it hides.
    struct AnimationSettings {
        SceneObject* TargetTransform = nullptr;
        Vector3 VisibleLocalPosition;
        Vector3 UnVisibleLocalPosition;
    };

    void Describe(Fields& fields) override;
    void Construct() override;
    void Initialize() override;
    void Dispose() override;

    void OnPlayClick();
    void OnExitClick();
    void OnMusicClick();
    void OnSoundClick();

    /// Whether the layouts are in their shown places, or on their way there.
    bool IsLayoutVisible() const { return _isVisible; }

protected:
    void OnShowBegin(const WindowArgs& args) override;
    void OnHideBegin() override;

private:
    void SubConstruct();

    float _visibilityChangeDuration = 1;
    bool _isVisible = true;
    std::vector<AnimationSettings> _animationSettings;
    TweenSequence _visibilitySequence;

    InjectStep _subConstruct{this, &PauseWindow::SubConstruct};
};

}  // namespace Game
