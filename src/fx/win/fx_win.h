#pragma once

#include <functional>
#include <map>

#include "core/prelude.h"
#include "engine/async/routine.h"
#include "engine/tween/tween.h"
#include "fx/drops/fx_droppable_resource.h"

namespace Game {

class GamePlayPanel;
class IResourceManager;
class TimeManager;
class UIGameCanvas;

/// After a win, turns what is left into score: the seconds left tick off the clock one by one, and every unit left in
/// the level's stock flies from its HUD counter into the win window. The window starts both routines on the shared
/// host for each star it fills and may skip them.
///
///     _asyncManager->StartRoutine(_fxWin->CollectTime(duration, starSeconds, [self] { ... }, [self] { ... })
///                                     .EndsWith(this));
///     _asyncManager->StartRoutine(_fxWin->CollectResourcesFromUI(duration, starResources,
///         [self](int number) { return self->SlotPosition(number); }, [self](int amount) { ... }, [self] { ... })
///                                     .EndsWith(this));
///     _fxWin->SkipAnimation();  // the continue button while they run
class FXWin final : public Service, public IDisposable {
public:
    using Callback = std::function<void()>;

    /// Takes `count` seconds off the level timer over `animationDuration`, one at a time.
    Routine CollectTime(float animationDuration, int count, Callback onItemCollect, Callback onComplete);
    /// Flies `count` units of the stock without meta resources, one at a time over `animationDuration`, to
    /// `getEndPosition(item number)`, taking each out of the stock as it leaves.
    Routine CollectResourcesFromUI(float animationDuration, int count, std::function<Vector3(int)> getEndPosition,
                                   std::function<void(int)> onItemCollect, Callback onComplete);
    /// Ends every flight unreported and takes the rest of the stock without meta resources at once; the number of
    /// units it took.
    int CollectRestResources();
    /// The routines that run now end at their next step; the next one to start clears it.
    void SkipAnimation() { _skipAnimation = true; }

    int GetFlyingCount() const { return static_cast<int>(_aliveItems.size()); }

    void Dispose() override;

private:
    /// An item in flight, and the count of its routine's landings.
    struct Flight {
        Tween Sequence;
        std::shared_ptr<int> Landed;
    };

    Routine CollectTimeSteps(float animationDuration, int count, Callback onItemCollect, Callback onComplete);
    Routine CollectResourceSteps(float animationDuration, int count, std::function<Vector3(int)> getEndPosition,
                                 std::function<void(int)> onItemCollect, Callback onComplete);
    void RaiseAboveWindows(SceneObject& item) const;
    GamePlayPanel* FindPanel() const;
    Vector3 StartPosition(EResourceType type) const;
    void SendItem(const ResourceStack& stack, Vector3 end, float flightTime,
                  const std::function<void(int)>& onItemCollect, const std::shared_ptr<int>& landed);
    void ReturnItem(FXDroppableResource& item);

    std::map<FXDroppableResource*, Flight> _aliveItems;
    bool _skipAnimation = false;

    InjectOptional<UIGameCanvas> _uiGameCanvas;
    Inject<TimeManager> _timeManager;
    Inject<IResourceManager> _resourceManager;
    Inject<FXDroppableResource::Pool> _resourcePool;
};

}  // namespace Game
