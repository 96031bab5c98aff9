/*
 * Shows the crate at a point and lets BoxDrop::Start run two timings side by side: CallWhenLanded
 * hands over after a fixed wait, and the end of the clip hides the object.
 */
#include "fx/boxes/fx_quick_resources_box.h"

#include "engine/animation/figure_graphic.h"
#include "engine/animation/figure_player.h"
#include "engine/async/routine.h"
#include "engine/async/waits.h"
#include "engine/container/signal_bus.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "fx/boxes/box_drop.h"

namespace Game {

void FXQuickResourcesBox::Construct() {
    _boxAnimation = &Object().RequireComponentInChildren<FigureGraphic>();
}

void FXQuickResourcesBox::Enable(Vector3 position, Callback animCompleteCallback) {
    Object().SetPosition(position);
    Object().SetActive(true);
    _callback = std::move(animCompleteCallback);
    BoxDrop::Start(*this, *_boxAnimation, CallWhenLanded(), *_signalBus, [this] { Disable(); });
}

void FXQuickResourcesBox::Disable() {
    Object().SetActive(false);
}

Routine FXQuickResourcesBox::CallWhenLanded() {
    co_await Seconds(LandingTime);
    // The field is emptied before the call, so the callback runs at most once per Enable and may
    // itself call Enable with a new one.
    if (Callback callback = std::exchange(_callback, {})) {
        callback();
    }
}

const ComponentType<FXQuickResourcesBox> fxQuickResourcesBoxType;

}  // namespace Game
