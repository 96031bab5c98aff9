#pragma once

#include <string>

#include "core/prelude.h"

namespace Engine {
class Renderer;
}

namespace Game {

/// Passes on the events of a worker's figure clips, from the figure that is shown only. One sits on the view, and it
/// puts one on every figure beneath it; a figure's events reach the view's listener while the figure is active.
/// The work clips name their blows in several ways ("hit_2", "axe", "hammer", ...); all of them are "hit".
class WorkerAnimatorEventListener final : public Component {
public:
    static constexpr std::string_view Hit = "hit";

    Event<WorkerAnimatorEventListener*, std::string> AnimationEvent;

    void OnStart() override;
    /// Raises the event by the name given.
    void OnAnimatorEvent(const std::string& name);

    /// "hit" for every name of a blow; other names stay.
    static std::string Translate(std::string_view clipEvent);

private:
    void OnChildEvent(WorkerAnimatorEventListener* child, const std::string& name);
    void OnClipEvent(const std::string& name);
    bool IsShown() const;

    std::vector<Renderer*> _renderer;
};

}  // namespace Game
