#pragma once

#include <functional>

#include "core/prelude.h"
#include "engine/container/pool.h"
#include "level/vocabulary/resource_type.h"

namespace Engine {
class Button;
class Image;
}  // namespace Engine

namespace Game {

class IUIIconLocator;

/// One choice of the resource choice panel: the small icon of a kind, which reports that kind when pressed.
class UISelectableResourcesButton final : public Component {
public:
    using Callback = std::function<void(EResourceType)>;

    /// Lent out with a kind and what its press calls; returned with its object off and its listeners gone.
    class Pool final : public Engine::Pool<UISelectableResourcesButton, EResourceType, Callback> {
    public:
        using Engine::Pool<UISelectableResourcesButton, EResourceType, Callback>::Pool;

    protected:
        void OnSpawned(UISelectableResourcesButton& item, EResourceType type, Callback callback) override;
        void OnDespawned(UISelectableResourcesButton& item) override;
    };

    /// Orders buttons by their kind, ascending; a missing one compares as equal.
    struct Comparer {
        bool operator()(const UISelectableResourcesButton* left, const UISelectableResourcesButton* right) const;
    };

    void Describe(Fields& fields) override;
    void Construct() override;

    void Reinitialize(EResourceType type, Callback callback);
    EResourceType GetType() const { return _type; }
    /// What a press does; also for a press that comes without a pointer.
    void Press();

private:
    void RemoveListeners();

    Inject<IUIIconLocator> _uiIconLocator;
    InjectOptional<SignalBus> _signalBus;
    Engine::Image* _iconImage = nullptr;
    Engine::Button* _button = nullptr;
    EResourceType _type = EResourceType::Food;
    Callback _callback;
    /// Counts the lendings, so that a press whose callback lent the button out again leaves the new listener be.
    int _lending = 0;
};

}  // namespace Game
