/*
 * Drains the clock and the resource stock after a win, as two coroutines that go unit by unit and
 * report through callbacks. Both share one skip flag, which each clears as it starts and reads
 * between steps. A resource unit leaves the stock when it is sent, is listed in `_aliveItems`
 * while it flies and adds to its routine's landing count at the end. CollectRestResources cuts the
 * listed flights short and takes what the stock still holds.
 */
#include "fx/win/fx_win.h"

#include <numeric>
#include <string_view>

#include "core/logging/log.h"
#include "engine/async/waits.h"
#include "engine/runtime/random.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "level/timer/time_manager.h"
#include "map/resources/i_resource_manager.h"
#include "ui/level/canvas/ui_game_canvas.h"
#include "ui/level/hud/game_play_panel.h"
#include "ui/level/hud/game_play_pause_panel.h"

namespace Game {

namespace {

/// The level canvas's layer above its windows.
constexpr std::string_view WinLayer = "FXWinResources";

}  // namespace

Routine FXWin::CollectTime(float animationDuration, int count, Callback onItemCollect, Callback onComplete) {
    return CollectTimeSteps(animationDuration, count, std::move(onItemCollect), std::move(onComplete)).EndsWith(this);
}

Routine FXWin::CollectResourcesFromUI(float animationDuration, int count, std::function<Vector3(int)> getEndPosition,
                                      std::function<void(int)> onItemCollect, Callback onComplete) {
    return CollectResourceSteps(animationDuration, count, std::move(getEndPosition), std::move(onItemCollect),
                                std::move(onComplete))
        .EndsWith(this);
}

Routine FXWin::CollectTimeSteps(float animationDuration, int count, Callback onItemCollect, Callback onComplete) {
    // A skip left over from an earlier run would otherwise end this one before its first step.
    _skipAnimation = false;
    // The pause comes from the seconds on the clock, not from `count`: 2 s of animation with 20 s
    // left gives 0.1 s a step, so a count of 5 lasts 0.5 s.
    const int restTime = _timeManager->GetRestTime();
    // With no seconds left there is nothing to spread the animation over.
    const float pause = restTime > 0 ? animationDuration / static_cast<float>(restTime) : 0;
    for (int step = 0; step < count && !_skipAnimation; ++step) {
        _timeManager->DecreaseTime(1);
        // The panel's time goes down in step with the timer; with no canvas only the timer
        // changes.
        if (GamePlayPanel* panel = FindPanel()) {
            panel->PausePanel().DecreaseTime(1);
        }
        if (onItemCollect) {
            onItemCollect();
        }
        co_await Seconds(pause);
    }
    // Reached after the full count and after a skip alike; a skip leaves the steps not yet made on
    // the timer.
    if (onComplete) {
        onComplete();
    }
}

Routine FXWin::CollectResourceSteps(float animationDuration, int count, std::function<Vector3(int)> getEndPosition,
                                    std::function<void(int)> onItemCollect, Callback onComplete) {
    _skipAnimation = false;
    const ResourceStacks stacks = _resourceManager->GetAllNoMetaResources();
    const int total = std::accumulate(stacks.begin(), stacks.end(), 0,
                                      [](int sum, const ResourceStack& stack) { return sum + stack.ResourceCount; });
    // An empty stock completes at once, which also keeps a zero total out of the division below.
    if (total <= 0) {
        if (onComplete) {
            onComplete();
        }
        co_return;
    }
    // Each unit gets an equal share: 3 s over 30 units is 0.1 s, of which 0.09 s is flight and
    // 0.01 s the gap before the next, so about nine can be in the air together.
    const float per = animationDuration / static_cast<float>(total);
    // On the heap because the flights hold it too and can outlast this routine, which may return
    // at `count` while some are still in the air.
    const auto landed = std::make_shared<int>(0);
    int itemNumber = 0;
    for (const ResourceStack& stack : stacks) {
        for (int unit = 0; unit < stack.ResourceCount; ++unit) {
            if (_skipAnimation) {
                // The remainder is reported as one amount, so the callback may get a number other
                // than 1. It covers what the stock still held, not the units in flight.
                const int rest = CollectRestResources();
                if (onItemCollect) {
                    onItemCollect(rest);
                }
                if (onComplete) {
                    onComplete();
                }
                co_return;
            }
            // `stacks` is a snapshot from the start, so the live stock is asked before each unit.
            // A missing unit still counts as landed, or the wait at the end would never reach
            // `total`.
            if (_resourceManager->GetResourceCount(stack.ResourceType) <= 0) {
                // Taken meanwhile, by the window's own sweep or a skip: it is not taken twice.
                ++*landed;
                continue;
            }
            // Numbers start at 1 and go only to units that really fly, so the end positions are
            // asked for without gaps.
            ++itemNumber;
            SendItem(stack, getEndPosition(itemNumber), 0.9f * per, onItemCollect, landed);
            co_await Seconds(0.1f * per);
            // Completion here does not wait for landings, so `onItemCollect` may still be called
            // after `onComplete`. A count of 0 never matches, and the whole stock is then sent.
            if (itemNumber == count) {
                if (onComplete) {
                    onComplete();
                }
                co_return;
            }
        }
    }
    // Reached when fewer than `count` units flew. Flown, swept and missing units each add one, so
    // the sum comes to `total`.
    co_await Until{[landed, total] { return *landed >= total; }};
    if (onComplete) {
        onComplete();
    }
}

void FXWin::SendItem(const ResourceStack& stack, Vector3 end, float flightTime,
                     const std::function<void(int)>& onItemCollect, const std::shared_ptr<int>& landed) {
    const Vector3 start = StartPosition(stack.ResourceType);
    FXDroppableResource& item = _resourcePool->Spawn(start, stack, FXDroppableResource::EType::Mixed);
    RaiseAboveWindows(item.Object());
    // Taken at take-off rather than on landing, so the next stock check already sees it gone and a
    // sweep does not take it again.
    _resourceManager->Pop({{1, stack.ResourceType}});
    SceneObject& object = item.Object();
    const float angle = Random::Value() > 0.5f ? 90.0f : -90.0f;
    // Insert at 0 runs the quarter turn alongside the path instead of after it.
    const Tween sequence = Tweens::Sequence(this)
                               .Append(Tweens::Path(this, &object, {start, end}, flightTime))
                               .Insert(0, Tweens::Rotate(this, &object, angle, flightTime))
                               .OnComplete([this, &item, onItemCollect, landed] {
                                   if (onItemCollect) {
                                       onItemCollect(1);
                                   }
                                   ReturnItem(item);
                                   ++*landed;
                               });
    sequence.SetTarget(&item);
    // Listed so that a sweep or Dispose can stop the flight; ReturnItem removes the entry on
    // landing.
    _aliveItems[&item] = {sequence, landed};
}

int FXWin::CollectRestResources() {
    // The map is emptied before the loop, so code run from inside it cannot change the entries
    // being walked.
    for (auto& [item, flight] : std::exchange(_aliveItems, {})) {
        flight.Sequence.Kill();
        // Unreported, but counted, so that the routine that sent it does not wait for it.
        ++*flight.Landed;
        if (_resourcePool->IsOut(*item)) {
            _resourcePool->Despawn(*item);
        }
    }
    // Units in flight left the stock when they were sent: of 10 units with 3 in the air, this
    // takes and returns 7.
    const ResourceStacks rest = _resourceManager->GetAllNoMetaResources();
    _resourceManager->Pop(rest);
    return std::accumulate(rest.begin(), rest.end(), 0,
                           [](int sum, const ResourceStack& stack) { return sum + stack.ResourceCount; });
}

// Unlike CollectRestResources, this leaves the stock and the landing counts alone; it stops the
// tweens, whose callbacks use this service, and gives the icons back.
void FXWin::Dispose() {
    for (auto& [item, flight] : std::exchange(_aliveItems, {})) {
        flight.Sequence.Kill();
        if (_resourcePool->IsOut(*item)) {
            _resourcePool->Despawn(*item);
        }
    }
}

void FXWin::ReturnItem(FXDroppableResource& item) {
    _aliveItems.erase(&item);
    if (_resourcePool->IsOut(item)) {
        _resourcePool->Despawn(item);
    }
}

void FXWin::RaiseAboveWindows(SceneObject& item) const {
    // The resource layer lies under the windows, and these flights end on the win window; the pool takes the item
    // back under its own parent.
    if (SceneObject* layer = _uiGameCanvas ? _uiGameCanvas->Object().Find(WinLayer) : nullptr) {
        item.SetParent(layer, KeepPlace::World);
    }
}

GamePlayPanel* FXWin::FindPanel() const {
    return _uiGameCanvas ? &_uiGameCanvas->GetGamePlayPanel() : nullptr;
}

// With no panel the unit flies from the zero point and an error is logged, so the collection still
// runs to its end.
Vector3 FXWin::StartPosition(EResourceType type) const {
    if (GamePlayPanel* panel = FindPanel()) {
        return panel->GetItemPosition(type);
    }
    Log::TraceError(GameLogTag::UI, "FXWin: MRE _gamePlayPanel == null");
    return {};
}

}  // namespace Game
