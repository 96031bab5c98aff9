#pragma once

#include "fx/common/fx_pool.h"
#include "fx/floating/fx_floating_resource_label.h"

namespace Game {

class UIGameCanvas;

/// A label that floats up from a level object that gives resources: the resource's icon and "+3".
class FXFloatingResource final : public FXFloatingResourceLabel {
public:
    using Pool = FXPool<UIGameCanvas, FXFloatingResource, Vector3, ResourceStack>;

    void ClearText();

protected:
    std::string CountText(const ResourceStack& stack) const override;
};

}  // namespace Game
