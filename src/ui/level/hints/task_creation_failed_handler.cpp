/*
 * Turns the four signals of a refused task into feedback for the player. A handler asks
 * PopupProvider whether a popup may show, has the hint manager make one, adds a row where numbers
 * help, and passes it to ShowAndHide, which starts the routine that removes it later. Toasts take
 * a separate path through ShowToast, so they can come without a popup. The routine outlives the
 * call that started it, so it checks that the popup still serves the same use before removing it.
 */
#include "ui/level/hints/task_creation_failed_handler.h"

#include <algorithm>
#include <cctype>

#include "core/localization/localization_system.h"
#include "core/routines/async_manager.h"
#include "engine/async/waits.h"
#include "engine/container/signal_bus.h"
#include "engine/data/enum.h"
#include "engine/graphics/camera.h"
#include "level/feedback/ui_hint.h"
#include "level/states/game_pause_manager.h"
#include "level/vocabulary/hint_provider.h"
#include "map/resources/i_resource_manager.h"
#include "map/tasks/task_signals.h"
#include "map/tasks/task_target.h"
#include "map/workers/i_worker_manager.h"
#include "save/save_manager.h"
#include "save/storage/save_storage.h"
#include "ui/framework/dialogs/fast_message_window.h"
#include "ui/framework/windows/window_manager.h"
#include "ui/level/hints/ui_hint_manager.h"
#include "workers/worker.h"

namespace Game {

namespace {

using HintType = UIHint::UIHintType;

std::string LowerCase(std::string_view name) {
    std::string lower(name);
    // The letter is taken as unsigned char because tolower is undefined for negative values other
    // than EOF.
    std::ranges::transform(lower, lower.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return lower;
}

/// The first kind of the cost that the stock cannot pay; the signal carries the whole cost, not the shortfall.
std::optional<EResourceType> FirstShortKind(const ResourceStacks& cost, const IResourceManager& stock) {
    const auto isShort = [&stock](const ResourceStack& stack) {
        // A stock equal to the cost is enough; with 5 needed, 4 is short and 5 is not.
        return stock.GetResourceCount(stack.ResourceType) < stack.ResourceCount;
    };
    if (const auto found = std::ranges::find_if(cost, isShort); found != cost.end()) {
        return found->ResourceType;
    }
    // Reached when the stock now covers every part of the cost. The first kind then stands in, so
    // that the refusal still gets a toast; only an empty cost yields none.
    if (!cost.empty()) {
        return cost.front().ResourceType;
    }
    return std::nullopt;
}

}  // namespace

void TaskCreationFailedHandler::Construct() {
    // Read once here, so a later change of the setting in the save does not reach this handler.
    _isHintTutorial = _saveManager->GetActiveStorage().GetIsCurrentLevelWithHintTutorial();
}

void TaskCreationFailedHandler::Initialize() {
    // The signal type follows from the parameter of each method, so changing a parameter changes
    // what is subscribed to.
    _signalBus->Subscribe(this, &TaskCreationFailedHandler::OnNotEnoughResources);
    _signalBus->Subscribe(this, &TaskCreationFailedHandler::OnNotEnoughFreeWorkers);
    _signalBus->Subscribe(this, &TaskCreationFailedHandler::OnNotEnoughWorkers);
    _signalBus->Subscribe(this, &TaskCreationFailedHandler::OnPathBlocked);
}

void TaskCreationFailedHandler::Dispose() {
    _signalBus->UnsubscribeAll(this);
}

IHintProvider* TaskCreationFailedHandler::PopupProvider(ITaskTarget* target) const {
    if (_isHintTutorial) {
        return nullptr;
    }
    // A null target, or one that offers no hints, gives null as well, so callers need just one
    // check.
    return dynamic_cast<IHintProvider*>(target);
}

void TaskCreationFailedHandler::OnNotEnoughResources(const TaskCreationFailedNotEnoughResourcesSignal& signal) {
    if (IHintProvider* provider = PopupProvider(signal.TaskTarget)) {
        UIHint* hint = _hintManager->GetErrorHint(*provider, HintType::ErrorNoResources);
        // The row gets the stock of the same kinds as the cost, and the whole cost beside it,
        // including the kinds that are not short.
        hint->AddRow(UIRowDefinitionMixed{.ResourcesNotEnough = _resourceManager->GetResources(signal.Stacks),
                                          .Resources = signal.Stacks});
        ShowAndHide(*hint, *provider);
    }
    if (const std::optional<EResourceType> kind = FirstShortKind(signal.Stacks, *_resourceManager)) {
        // The name of the enum value becomes part of the key, so renaming a value also changes
        // which text is looked up.
        const std::string key = "game.error.notenoughresources_" + LowerCase(EnumName(*kind));
        // A kind without a text of its own gets the general one rather than a raw key.
        ShowToast(_localizationSystem->KeyExists(key) ? key : std::string("game.error.notenoughresources"),
                  signal.TaskTarget);
    }
}

void TaskCreationFailedHandler::OnNotEnoughFreeWorkers(const TaskCreationFailedNotEnoughFreeWorkersSignal& signal) {
    // Cast directly rather than through PopupProvider, which gives null on a hint tutorial level
    // and would suppress the toast below too. A target without hints gets neither popup nor toast.
    auto* provider = dynamic_cast<IHintProvider*>(signal.TaskTarget);
    if (provider == nullptr) {
        return;
    }
    const EWorkerType kind = signal.TaskTarget->GetWorkerType();
    int freeCount = 0;
    IWorker* firstBusy = nullptr;
    for (IWorker* worker : _workerManager->GetAllWorkers(ESubLevelType::Main)) {
        if (worker->GetWorkerType() != kind) {
            continue;
        }
        if (EWorkerStateExtention::IsBusy(worker->GetWorkerState())) {
            // The first busy worker is kept, because its face goes into the popup row.
            firstBusy = firstBusy ? firstBusy : worker;
        } else {
            ++freeCount;
        }
    }
    // The provider is known to exist by now, so this check only rules out the hint tutorial level.
    if (PopupProvider(signal.TaskTarget) != nullptr) {
        if (signal.WorkerType == EWorkerType::DinosaurHungry) {
            ShowAndHide(*_hintManager->GetErrorHint(*provider, HintType::ErrorNoFreeDinosaurs), *provider);
        } else {
            UIHint* hint = _hintManager->GetErrorHint(*provider, HintType::ErrorNoResources);
            // With two workers of the kind, one of them busy, and two needed, the row reads "1/2"
            // beside the busy one's face. If none is busy the sprite stays empty and the item
            // falls back to the icon of the kind.
            hint->AddRow(UIRowDefinitionWorker{.Worker = freeCount,
                                               .NeedWorker = signal.TaskTarget->GetWorkerCount(),
                                               .Sprite = firstBusy ? firstBusy->GetIcon() : Asset<Sprite>(),
                                               .WorkerType = kind});
            ShowAndHide(*hint, *provider);
        }
    }
    // The toast speaks of no free worker at all, so in the "1/2" case the popup comes alone.
    if (freeCount == 0) {
        ShowToast("game.error.notfree" + LowerCase(EnumName(signal.WorkerType)), signal.TaskTarget);
    }
}

void TaskCreationFailedHandler::OnNotEnoughWorkers(const TaskCreationFailedNotEnoughWorkersSignal& signal) {
    if (IHintProvider* provider = PopupProvider(signal.TaskTarget)) {
        // A task for one worker, or for none, takes the plain kind; from two workers on it takes
        // the double one.
        const HintType type =
            signal.TaskTarget->GetWorkerCount() < 2 ? HintType::ErrorNoWorkers : HintType::ErrorNoFreeWorkersDouble;
        ShowAndHide(*_hintManager->GetErrorHint(*provider, type), *provider);
    }
}

void TaskCreationFailedHandler::OnPathBlocked(const TaskCreationFailedPathBlockedSignal& signal) {
    if (IHintProvider* provider = PopupProvider(signal.TaskTarget)) {
        ShowAndHide(*_hintManager->GetErrorHint(*provider, HintType::ErrorNoPath), *provider);
    }
    // Outside the check, so the toast comes even when no popup may show.
    ShowToast("game.error.notpath", signal.TaskTarget);
}

void TaskCreationFailedHandler::ShowAndHide(UIHint& hint, IHintProvider& provider) {
    // Rows must be added before this call, so that the popup is fitted with its content.
    hint.FitToScreen();
    _asyncManager->StartRoutine(HideHint(&hint, &provider).EndsWith(this));
}

Routine TaskCreationFailedHandler::HideHint(UIHint* hint, IHintProvider* provider) {
    const auto* popup = dynamic_cast<const UIHintPopup*>(hint);
    // Noted before the first wait, since the popup may be lent out again during it. A hint that is
    // not a UIHintPopup has no use number, and then only the manager's own check protects a newer
    // one.
    const int use = popup != nullptr ? popup->GetUseNumber() : 0;
    co_await Seconds(HintShowTime);
    // If the game is paused when the time is up, the popup stays until play resumes.
    co_await Until{[this] { return !_gamePauseManager->IsPaused(); }};
    // Nothing when a newer popup of the provider has taken this one's place, even when the pool lent this very
    // popup out again for a later refusal on the same object.
    if (popup == nullptr || popup->GetUseNumber() == use) {
        // The manager also compares the pointer, and does nothing if the provider now shows
        // another popup.
        _hintManager->RemoveHint(*provider, *hint);
    }
}

void TaskCreationFailedHandler::ShowToast(std::string key, const ITaskTarget* target) {
    const Engine::Camera* camera = Engine::Camera::Main();
    const SceneObject* object = target != nullptr ? target->GetSceneObject() : nullptr;
    // Without a camera or an object there is no screen point to work out, so the message opens
    // with its default placement.
    if (camera == nullptr || object == nullptr) {
        _windowManager->Show<FastMessageWindow>({std::move(key)});
        return;
    }
    // Told where the player looks: beneath the tapped object, rather than in the middle of the screen.
    const Vector2 point = camera->WorldToScreen(object->GetPosition());
    _windowManager->Show<FastMessageWindow>({std::move(key), std::any(), false, point});
}

}  // namespace Game
