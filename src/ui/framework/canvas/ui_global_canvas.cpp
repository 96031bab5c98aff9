/*
 * Names the fields of the global canvas and its pool parents for loading, and rebuilds nested
 * canvases on request. Construct collects those canvases once and subscribes to
 * CanvasUpdateSignal; from then on each signal runs RefreshChildCanvases over the stored list.
 */
#include "ui/framework/canvas/ui_global_canvas.h"

#include <algorithm>

#include "engine/container/signal_bus.h"
#include "engine/data/fields.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"

namespace Game {

const ComponentType<UIGlobalCanvas> uiGlobalCanvasType;

void PoolsContainer::Describe(Fields& fields) {
    fields("MainMenu", MainMenu);
    fields("LifeStorage", LifeStorage);
    fields("DevMenu", DevMenu);
    fields("InboxMessage", InboxMessage);
    fields("PremiumMarketItems", PremiumMarketItems);
    fields("PremiumMarketSales", PremiumMarketSales);
    fields("PremiumMarketNoAds", PremiumMarketNoAds);
    fields("PremiumMarketPacks", PremiumMarketPacks);
    fields("HomeScreen", HomeScreen);
    fields("GamePlayPanel", GamePlayPanel);
    fields("BonusPanel", BonusPanel);
}

void UIGlobalCanvas::Describe(Fields& fields) {
    fields("Pools", Pools);
}

void UIGlobalCanvas::Construct() {
    // The base goes first because it sets `_canvas`, which is then taken out of the list so that a
    // refresh never switches the global canvas itself.
    ScreenCanvas::Construct();
    _childCanvases = Object().GetComponentsInChildren<Engine::Canvas>();
    std::erase(_childCanvases, _canvas);
    _signalBus->Subscribe<CanvasUpdateSignal>(this, &UIGlobalCanvas::RefreshChildCanvases);
}

void UIGlobalCanvas::RefreshChildCanvases() {
    for (Engine::Canvas* canvas : _childCanvases) {
        // Two flips rather than off and on: a canvas that was disabled ends up disabled again.
        canvas->SetEnabled(!canvas->IsEnabled());
        canvas->SetEnabled(!canvas->IsEnabled());
    }
}

}  // namespace Game
