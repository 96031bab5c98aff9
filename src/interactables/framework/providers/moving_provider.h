#pragma once

namespace Game {

/// A level object that moves along the map on its own, such as a cart or a creature that wanders.
class IMovingProvider {
public:
    virtual ~IMovingProvider() = default;

    /// The designer chose it for the lesson on moving objects.
    virtual bool IsTutorial() const = 0;
};

}  // namespace Game
