#pragma once

#include <string>

#include "engine/base/event.h"

namespace Game {

class DebugMembers;

/// An object whose members the debug console lists as rows while it is added as a container. When one of its values
/// changes behind the console's back, it raises its property-changed event with the member's name, and the console
/// reads that value again.
class IDebugContainer {
public:
    virtual ~IDebugContainer() = default;

    virtual void DescribeMembers(DebugMembers& members) = 0;
    virtual Engine::Event<std::string>& GetPropertyChanged() = 0;
};

}  // namespace Game
