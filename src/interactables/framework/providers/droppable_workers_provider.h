#pragma once

namespace Game {

/// A drop target that keeps the workers dropped on it, such as a place where they rest or work together.
class IDroppableWorkersProvider {
public:
    virtual ~IDroppableWorkersProvider() = default;

    /// How many dropped workers it holds now.
    virtual int GetWorkersInside() const = 0;
};

}  // namespace Game
