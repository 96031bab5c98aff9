#pragma once

#include "core/prelude.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"

namespace Engine {
class CanvasGroup;
}

namespace Game {

class EventLevelHandler;
class ISaveManager;

/// The warning that slides in over the fail and exit windows when giving up would lose event progress: a strike-five
/// run, or event items already collected on the level. Its owner shows it at the first press of the give-up button.
class EventResultBubble final : public Component {
public:
    void Describe(Fields& fields) override;
    void Construct() override;

    void Show(bool animated);
    void Hide();
    void ToggleBubble(bool visible, bool animated);

    /// Whether giving up now would lose event progress.
    bool IsReadyToShow() const;
    bool IsShowing() const;

private:
    Engine::CanvasGroup* _bubbleCanvasGroup = nullptr;
    float _showAnimationTime = 0.5f;  ///< Seconds of the slide.
    Engine::Ease _ease = Engine::Ease::Linear;
    Vector3 _defaultLocalPosition;
    Vector3 _hidedLocalPosition;
    TweenSequence _slide;
    TweenSequence _fade;

    Inject<ISaveManager> _saveManager;
    Inject<EventLevelHandler> _eventLevelHandler;
};

}  // namespace Game
