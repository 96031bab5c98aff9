#pragma once

#include <functional>
#include <vector>

#include "core/prelude.h"
#include "level/vocabulary/resource_stack.h"
#include "map/input/input_ui_signals.h"
#include "ui/level/bars/canvas_holder_pool.h"
#include "ui/level/bars/world_point.h"
#include "ui/level/choice/ui_selectable_resources_button.h"

namespace Engine {
class Button;
}

namespace Game {

/// The small panel over an object that asks which resource its worker should fetch: one button per offered stack, in
/// ascending order of kind, and a button that dismisses the choice. While it shows, the map takes no taps.
class UISelectableResources final : public Component, public IUIElement {
public:
    using Callback = UISelectableResourcesButton::Callback;
    using Pool = CanvasHolderPool<UISelectableResources, ResourceStacks, Callback, std::function<void()>>;

    void Construct() override;
    void OnLateUpdate() override { _place.Follow(); }

    void Reinitialize(const ResourceStacks& stacks, Callback callback, std::function<void()> cancelCallback);
    void OnSpawn(const ResourceStacks& stacks, Callback callback, std::function<void()> cancelCallback) {
        Reinitialize(stacks, std::move(callback), std::move(cancelCallback));
    }
    void OnDespawned();
    void OnDespawn() { OnDespawned(); }
    /// Keeps the panel over that point of the map.
    void MoveTo(Vector3 worldPosition);
    bool IsShowing() const;

    // What the panel shows, for its readers and the bot.
    const std::vector<UISelectableResourcesButton*>& GetButtons() const { return _uiSelectableResourcesButtons; }
    /// Presses the dismiss button.
    void Dismiss();

private:
    void PlaceButtonsInOrder();

    Inject<UISelectableResourcesButton::Pool> _buttonPool;
    Inject<SignalBus> _signalBus;
    Inject<Engine::Button> _button;
    std::vector<UISelectableResourcesButton*> _uiSelectableResourcesButtons;
    std::function<void()> _cancelCallback;
    WorldPoint _place;
};

}  // namespace Game
