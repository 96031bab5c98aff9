#pragma once

#include <string_view>

namespace Game {

/// A scripted graph on a level object's root that follows what happens to the object through named events, such as
/// "STATE_CHANGED" or "ON_INTERACTION_FINISHED". Scripted levels and tutorials place one; most objects have none.
class IVisualStateMachine {
public:
    virtual ~IVisualStateMachine() = default;

    virtual void SendEvent(std::string_view event) = 0;
};

}  // namespace Game
