#pragma once

#include <memory>

#include "core/prelude.h"
#include "engine/tween/ease.h"

namespace Engine {
class CanvasGroup;
class Image;
class RectTransform;
class Text;
}  // namespace Engine

namespace Game {

class IEvent;
class LocalizationSystem;
class NetworkTimeManager;
class UIProgressBar;

/// The player's step in an event of several levels: a dial turned to the step's angle, a number that rolls on to the
/// next step, a ring that fills on the last step, and the time left of the event. The windows drive it.
class EventWheel final : public Component {
public:
    void SetCurrentEvent(std::shared_ptr<IEvent> event);
    void SetTimerActive(bool isActive);
    void SetTimerTicking(bool isTicking) { _isTimerTicking = isTicking; }
    void SetState(int newStateIndex, bool animated);
    /// To the next step, from the last back to the first.
    void NextState(bool animated);
    int GetStateIndex() const { return _currentStateIndex; }
    bool IsAnimating() const { return _isAnimationProcess; }

    void Describe(Fields& fields) override;
    void Construct() override;
    void OnUpdate() override;

private:
    bool IsLast(int index) const;
    void ShowAt(int newStateIndex);
    void Animate(int newStateIndex);
    void Finish(int newStateIndex);
    void WriteNumber(Engine::Text& text, int index) const;

    Engine::Image* _foregroundItemImage = nullptr;
    Engine::RectTransform* _foregroundItemSubContainer = nullptr;
    Engine::Text* _subContainerTextCurrent = nullptr;
    Engine::Text* _subContainerTextNext = nullptr;
    UIProgressBar* _foregroundItemProgressBar = nullptr;
    Engine::CanvasGroup* _foregroundItemBorder = nullptr;
    Engine::Image* _iconImage = nullptr;
    Engine::Text* _timerText = nullptr;

    /// One angle in degrees per step.
    std::vector<float> _foregroundItemStateAngles;
    float _foregroundStateSwitchDuration = 0.5f;
    Engine::Ease _foregroundStateSwitchEase = Engine::Ease::Linear;
    float _foregroundSubContainerSwitchDuration = 0.5f;
    Engine::Ease _foregroundSubContainerSwitchEase = Engine::Ease::Linear;
    float _foregroundProgressBarSlideDuration = 0.5f;
    float _foregroundBorderVanishDuration = 0.5f;

    InjectOptional<NetworkTimeManager> _networkTimeManager;
    Inject<LocalizationSystem> _localizationSystem;

    int _currentStateIndex = 0;
    bool _isAnimationProcess = false;
    bool _isTimerActive = false;
    bool _isTimerTicking = false;
    std::shared_ptr<IEvent> _currentEvent;
};

}  // namespace Game
