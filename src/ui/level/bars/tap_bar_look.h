#pragma once

#include "core/prelude.h"

namespace Game {

/// The look of the tap bar over one object, beside its tapping state, for an object whose taps mean something of their
/// own: the cracks in the ice are no gears to wind. Without one the bar keeps its template's brass segments.
class TapBarLook final : public Component {
public:
    Asset<Sprite> Back;
    Asset<Sprite> Fill;

    void Describe(Fields& fields) override;
};

}  // namespace Game
