#pragma once

#include <functional>

#include "core/prelude.h"
#include "engine/async/routine.h"
#include "fx/drops/fx_droppable_resource.h"

namespace Game {

class FXDustManager;
class IBuilding;
class IUIIconLocator;
class UIGameCanvas;

/// The show of the building-upgrade booster on one building: a "Build" icon swells in the middle of the view, flies
/// onto the building, and the building jumps four times in a cloud of dust while the interaction bar over it runs.
///
///     _asyncManager->StartRoutine(_fxUpgradeBuilding->Show(*building, [building] { Give(building); }).EndsWith(this));
///
/// Several buildings may run their shows side by side; each has its own icon and bar.
class FXUpgradeBuilding final : public Service {
public:
    using Callback = std::function<void()>;

    static constexpr float SwellScale = 5;
    static constexpr float SwellTime = 0.5f;
    static constexpr float FlightTime = 1;
    static constexpr int Jumps = 4;
    static constexpr float JumpPause = 0.5f;
    /// The bar's length: the jumps that follow the landing.
    static constexpr float BarTime = 2;

    /// Runs the show on `building`; `callbackAction` runs once, at its very end.
    Routine Show(IBuilding& building, Callback callbackAction);

private:
    Routine Play(IBuilding& building, Weak<SceneObject> buildingObject, Callback callbackAction);
    Vector3 ToCanvas(Vector3 mapPoint) const;

    Inject<FXDroppableResource::Pool> _resourcePool;
    Inject<IUIIconLocator> _uiIconLocator;
    Inject<SignalBus> _signalBus;
    Inject<FXDustManager> _fxDustManager;
    InjectOptional<UIGameCanvas> _uiGameCanvas;
};

}  // namespace Game
