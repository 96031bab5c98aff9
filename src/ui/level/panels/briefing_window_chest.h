#pragma once

#include "core/prelude.h"

namespace Engine {
class CanvasGroup;
class FigureGraphic;
class Image;
class Text;
}  // namespace Engine

namespace Game {

struct ChestAnimationSettings;
class UIProgressBar;

/// A reward chest in the briefing window: its figure, a bar and the count of what is gathered over what it needs.
class BriefingWindowChest final : public Component {
public:
    void SetAnimation(const ChestAnimationSettings& settings);
    /// A chest that needs nothing shows a full bar.
    void SetProgress(int currentCount, int maxCount);
    void SetVisibility(bool isVisible, bool animated);
    bool IsVisible() const { return _isVisible; }

    void Describe(Fields& fields) override;
    void Construct() override { _isVisible = true; }

private:
    static constexpr float FadeSeconds = 0.5f;

    Engine::Image* _iconImage = nullptr;
    Engine::FigureGraphic* _skeletonGraphic = nullptr;
    UIProgressBar* _progressBar = nullptr;
    Engine::Text* _progressText = nullptr;
    Engine::CanvasGroup* _canvasGroup = nullptr;
    bool _isVisible = true;
};

}  // namespace Game
