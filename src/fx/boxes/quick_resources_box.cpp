/*
 * Makes map crates from a template and drops them in. Enable places and shows the crate and stores
 * the callback before BoxDrop::Start takes the landing routine; that routine runs the callback,
 * and the end of the clip hides the crate.
 */
#include "fx/boxes/quick_resources_box.h"

#include "engine/animation/figure_player.h"
#include "engine/assets/templates/template.h"
#include "engine/async/routine.h"
#include "engine/async/waits.h"
#include "engine/container/di_container.h"
#include "engine/container/signal_bus.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "fx/boxes/box_drop.h"
#include "fx/boxes/fx_quick_resources_box.h"

namespace Game {

QuickResourcesBox& QuickResourcesBox::BoxFactory::Create() const {
    // The crate component may sit on a child of the copy, but the template must have one.
    return _container->Instantiate(_crate).RequireComponentInChildren<QuickResourcesBox>();
}

void QuickResourcesBox::Enable(Vector3 position, Callback animCompleteCallback) {
    Object().SetPosition(position);
    Object().SetActive(true);
    _callback = std::move(animCompleteCallback);
    BoxDrop::Start(*this, *_boxAnimation, CallWhenLanded(), *_signalBus, [this] { Disable(); });
}

void QuickResourcesBox::Disable() {
    Object().SetActive(false);
}

Routine QuickResourcesBox::CallWhenLanded() {
    co_await Seconds(FXQuickResourcesBox::LandingTime);
    // Taken out before the call, so that a callback which calls Enable again keeps its new one.
    if (Callback callback = std::exchange(_callback, {})) {
        callback();
    }
}

const ComponentType<QuickResourcesBox> quickResourcesBoxType;

}  // namespace Game
