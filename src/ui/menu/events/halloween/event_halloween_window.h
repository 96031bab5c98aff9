#pragma once

#include <memory>

#include "ui/framework/windows/base_window.h"

namespace Engine {
class Text;
}  // namespace Engine

namespace Game {

class IEventHalloween;

/// What every window of the seasonal story shows: its event.
struct EventHalloweenWindowParam {
    std::shared_ptr<IEventHalloween> CurrentEvent;
};

/// The common base of the seasonal story's windows: a header, a continue button with its label, and the base's close
/// button.
/// The windows live in the menu and register with the menu's window manager; each takes an
/// `EventHalloweenWindowParam` as its first argument.
///
///     _menuWindowManager->Show<EventHalloweenBriefingWindow>({EventHalloweenWindowParam{event}});
class EventHalloweenWindow : public BaseWindow {
public:
    /// The parameter record of a show call; none for another argument.
    static const EventHalloweenWindowParam* ReadParam(const WindowArgs& args);

    void Describe(Fields& fields) override;
    void Initialize() override;
    void Dispose() override;
    /// The close button: the click sound, then `OnCloseClicked`.
    void OnCloseClick() final;

    const std::shared_ptr<IEventHalloween>& CurrentEvent() const { return _currentEventParam.CurrentEvent; }

protected:
    /// Hides through the menu's window manager, so that the shared queue lets the waiting windows on.
    virtual void OnCloseClicked();
    virtual void OnClickContinue() {}

    Engine::Text* _continueText = nullptr;
    Engine::Text* _headerText = nullptr;
    UIButton2022* _continueButton = nullptr;

    EventHalloweenWindowParam _currentEventParam;

private:
    void SubConstruct();
    void OnContinueButtonClick();

    InjectStep _subConstruct{this, &EventHalloweenWindow::SubConstruct};
};

}  // namespace Game
