#include "ui/framework/dialogs/infinity_loading_window.h"

#include "engine/data/fields.h"
#include "engine/scene/component_type.h"
#include "engine/text/text.h"
#include "engine/ui/images/image.h"
#include "ui/framework/windows/window_manager.h"
#include "ui/level/hints/hint_manager.h"

namespace Game {

float InfinityLoadingWindow::GetFillAmount(float progress) {
    const float shown = progress < 0.2f ? 2.5f * progress : 0.5f + 0.625f * (progress - 0.2f);
    return 0.25f + 0.75f * shown;
}

void InfinityLoadingWindow::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    fields("HintText", _hintText);
    fields("ProgressbarFill", _progressbarFill);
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
    // TODO: follow `SceneManager::GetSceneProgress()`, once scene loading exists; no load runs until then.
    const float progress = 0;
    _progressbarFill->SetFillAmount(GetFillAmount(progress));
}

const ComponentType<InfinityLoadingWindow> infinityLoadingWindowType;

}  // namespace Game
