/*
 * Shows a new hint at each show and redraws the bar on every update from the progress that the
 * scene manager reports. The progress is polled, and GetFillAmount bends it so that the bar moves
 * fastest early on.
 */
#include "ui/framework/dialogs/infinity_loading_window.h"

#include <cmath>

#include "content/scenes/scene_manager.h"
#include "engine/data/fields.h"
#include "engine/runtime/time.h"
#include "engine/scene/component_type.h"
#include "engine/text/text.h"
#include "engine/ui/images/image.h"
#include "ui/framework/windows/window_manager.h"
#include "ui/level/hints/hint_manager.h"

namespace Game {

float InfinityLoadingWindow::GetFillAmount(float progress) {
    // Both pieces give 0.5 at 0.2, so the bar does not jump there. A progress of 0.6 gives 0.75
    // here and a fill of 0.8125. Nothing is clamped, so progress is expected from 0 to 1.
    const float shown = progress < 0.2f ? 2.5f * progress : 0.5f + 0.625f * (progress - 0.2f);
    return 0.25f + 0.75f * shown;
}

void InfinityLoadingWindow::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    fields("HintText", _hintText);
    fields("ProgressbarFill", _progressbarFill);
    fields("Spinner", _spinner);
}

void InfinityLoadingWindow::SubConstruct() {
    _windowManager->RegisterWindow(*this);
}

void InfinityLoadingWindow::OnShowBegin(const WindowArgs& args) {
    BaseWindow::OnShowBegin(args);
    _progressbarFill->SetFillAmount(0);
    _hintText->SetText(_hintManager->GetNextHint());
}

void InfinityLoadingWindow::OnUpdate() {
    _progressbarFill->SetFillAmount(GetFillAmount(_sceneManager->GetSceneProgress()));
    if (_spinner) {
        // Unscaled: a load may run while the game is paused. Clockwise, as a gear that drives the bar.
        const float turn = SpinnerDegreesPerSecond * Time::UnscaledDelta();
        // The remainder keeps the angle from growing without end: -350 less 20 becomes -10.
        _spinner->SetLocalRotation(std::fmod(_spinner->GetLocalRotation() - turn, 360.0f));
    }
}

const ComponentType<InfinityLoadingWindow> infinityLoadingWindowType;

}  // namespace Game
