#pragma once

namespace Game {

/// A level object onto which a dragged worker can be dropped.
class IDroppableTarget {
public:
    virtual ~IDroppableTarget() = default;

    /// It takes a dropped worker now.
    virtual bool IsDroppableState() const = 0;
};

}  // namespace Game
