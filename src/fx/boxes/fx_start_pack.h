#pragma once

#include <functional>
#include <vector>

#include "core/prelude.h"
#include "engine/async/routine.h"
#include "fx/drops/fx_droppable_resource.h"

namespace Game {

class IUIIconLocator;
class UIGameCanvas;

/// The start pack's icon pops at a point of the map: it swells, settles and is gone, in about a second.
class FXStartPack final : public Service {
public:
    using Callback = std::function<void(EResourceType)>;

    static constexpr float SwellScale = 7;
    static constexpr float SettleScale = 3;
    static constexpr float StepTime = 0.5f;

    /// Only `startPosition` shapes the show: the pack's stacks, their kinds and the callback, which never runs, are
    /// there for callers that hand over the whole booster.
    Routine Show(const ResourceStacks& startPack, const std::vector<EResourceType>& resourceTypes,
                 Vector3 startPosition, Callback callbackAction);

private:
    Routine Pop(Vector3 startPosition);

    Inject<FXDroppableResource::Pool> _resourcePool;
    Inject<IUIIconLocator> _uiIconLocator;
    InjectOptional<UIGameCanvas> _uiGameCanvas;
};

}  // namespace Game
