#pragma once

#include "engine/math/vector.h"
#include "level/vocabulary/level_enums.h"

namespace Game {

class UIHint;

/// A level object whose cost and gift hints show over it.
class IHintProvider {
public:
    virtual ~IHintProvider() = default;

    virtual bool IsShowingHint() const = 0;
    /// Fills the shown popup with the object's rows.
    virtual void OnHintShown(UIHint& hint) = 0;
    /// Where a hint on that side of the object stands.
    virtual Engine::Vector3 GetHintPosition(EHintPositionType type) const = 0;
};

}  // namespace Game
