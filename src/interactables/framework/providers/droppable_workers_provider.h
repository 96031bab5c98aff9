#pragma once

namespace Game {

/// A drop target that keeps the workers dropped on it, such as a place where they rest or work together.
// TODO: the droppable state controller answers it, once the drop-target kinds of level object are built.
class IDroppableWorkersProvider {
public:
    virtual ~IDroppableWorkersProvider() = default;

    /// How many dropped workers it holds now.
    virtual int GetWorkersInside() const = 0;
};

}  // namespace Game
