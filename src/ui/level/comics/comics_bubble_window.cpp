#include "ui/level/comics/comics_bubble_window.h"

#include "core/routines/async_manager.h"
#include "engine/async/routine.h"
#include "engine/async/waits.h"
#include "engine/container/signal_bus.h"
#include "engine/data/fields.h"
#include "engine/runtime/time.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "level/states/game_manager.h"
#include "save/save_manager.h"
#include "save/storage/save_storage.h"
#include "ui/framework/widgets/buttons/ui_button_2022.h"
#include "ui/framework/windows/game_window_manager.h"
#include "ui/level/comics/comics_bubble_item.h"
#include "ui/level/comics/comics_signals.h"
#include "ui/level/hints/hint_signals.h"

namespace Game {

void ComicsBubbleWindow::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    fields("NextButton", _nextButton);
}

void ComicsBubbleWindow::SubConstruct() {
    Object().ForEachInTree([this](SceneObject& object) {
        if (object.IsActiveSelf()) {
            for (ComicsBubbleItem* item : object.GetComponents<ComicsBubbleItem>()) {
                _bubbleItems.push_back(item);
            }
        }
    });
    if (_gameWindowManager) {
        _gameWindowManager->RegisterWindow(*this);
    }
    for (ComicsBubbleItem* item : _bubbleItems) {
        item->Hide();
    }
}

void ComicsBubbleWindow::Initialize() {
    BaseWindow::Initialize();
    _nextButton->onClick.Add(this, &ComicsBubbleWindow::OnNextClick);
}

void ComicsBubbleWindow::Dispose() {
    BaseWindow::Dispose();
    _nextButton->onClick.Remove(this);
}

void ComicsBubbleWindow::ShowWindow(const WindowArgs& args) {
    // A bubble that replaces one still on screen: the earlier request is over too.
    std::function<void()> replaced = IsShowing() ? std::exchange(_params.Callback, nullptr) : nullptr;
    OnShowBegin(args);
    _params = args.empty() ? WindowParams{} : std::any_cast<const WindowParams&>(args.at(0));
    _openTime = Time::Real();
    if (replaced) {
        replaced();
    }
    if (IsRefused()) {
        _asyncManager->StartRoutine(HideNextFrame().EndsWith(this));
        return;
    }
    Object().SetActive(true);
    FireShowSignal();
    // The hint popups would stand under the bubble, half covered; the bubble holds the level, as the pause does.
    _signalBus->Fire(HideAllHintSignal{});
    _signalBus->Fire(ComicsOpenSignal{});
    for (ComicsBubbleItem* item : _bubbleItems) {
        if (item->Align == _params.Align) {
            item->Show(_params.Position, _params.Id, _params.Skin);
        } else {
            item->Hide();
        }
    }
    Object().SetAsLastSibling();
}

bool ComicsBubbleWindow::IsRefused() const {
    const GameState state = _gameManager->GetCurrentState();
    return state == GameState::GameOver || state == GameState::Victory ||
           _saveManager->GetActiveStorage().IsSkipComics();
}

Routine ComicsBubbleWindow::HideNextFrame() {
    co_await NextFrame{};
    HideThroughManager();
}

void ComicsBubbleWindow::Hide() {
    if (!IsShowing()) {
        return;
    }
    OnHideBegin();
    Object().SetActive(false);
    for (ComicsBubbleItem* item : _bubbleItems) {
        item->Hide();
    }
    std::function<void()> callback = std::exchange(_params.Callback, nullptr);
    BaseWindow::OnHideComplete();
    _signalBus->Fire(ComicsCloseSignal{});
    // A frame later, as the script may ask for its next bubble at once: asked for while the manager is still hiding
    // this one, it would lose its place in the queue, and with it the pause and the back key.
    if (callback) {
        _asyncManager->StartRoutine(CallBackNextFrame(std::move(callback)).EndsWith(this));
    }
}

Routine ComicsBubbleWindow::CallBackNextFrame(std::function<void()> callback) {
    co_await NextFrame{};
    callback();
}

bool ComicsBubbleWindow::IsTapGuardOver() const {
    return Time::Real() - _openTime >= TapGuard;
}

void ComicsBubbleWindow::HideThroughManager() {
    if (_gameWindowManager) {
        _gameWindowManager->Hide(*this);
    } else {
        Hide();
    }
}

void ComicsBubbleWindow::OnNextClick() {
    if (IsTapGuardOver()) {
        HideThroughManager();
    }
}

void ComicsBubbleWindow::OnCloseClick() {
    if (!IsTapGuardOver()) {
        return;
    }
    // No more bubbles until the next level starts loading.
    _saveManager->GetActiveStorage().SetSkipComics(true);
    BaseWindow::OnCloseClick();
}

const ComponentType<ComicsBubbleWindow> comicsBubbleWindowType;

}  // namespace Game
