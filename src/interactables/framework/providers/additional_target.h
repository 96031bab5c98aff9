#pragma once

namespace Game {

/// A component beside a level object that explains a tap the object cannot take: a toast, an arrow to another object.
class IAdditionalTarget {
public:
    virtual ~IAdditionalTarget() = default;

    virtual void OnTap() = 0;
};

}  // namespace Game
