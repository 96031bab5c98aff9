#pragma once

#include <vector>

#include "core/prelude.h"
#include "interactables/kinds/accumulators/accumulator_handler_parent.h"

namespace Engine {
class SpriteRenderer;
}

namespace Game {

class IUIIconLocator;
struct GameStateChangedSignal;

/// The icon of one kind that an accumulator wants, with its outline.
struct AccumulatorIconSet {
    EResourceType ResourceType = EResourceType::Food;
    Engine::SpriteRenderer* SpriteView = nullptr;
    Engine::SpriteRenderer* OutlineRenderer = nullptr;

    void Describe(Fields& fields);
    void SetAlpha(float alpha) const;
    bool IsOpaque() const;
};

/// Shows the icons of the kinds an accumulator still wants to be sent, and lets the icon of a kind go as soon as it
/// is covered. A queue's next customer, who may want a kind again, brings its icon back.
class AccumulatorIconHandler : public Component {
public:
    std::vector<AccumulatorIconSet> _accumulatorIconSets;

    void Describe(Fields& fields) override;

protected:
    void Construct() override;

private:
    void OnGameStateChanged(const GameStateChangedSignal& signal);
    void OnStateChanged();
    void OnAdditionalUpdate();

    Inject<SignalBus> _signalBus;
    Inject<IUIIconLocator> _iconLocator;
    AccumulatorHandlerParent _parent;
    bool _isInit = false;
};

}  // namespace Game
