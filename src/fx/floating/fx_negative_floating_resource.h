#pragma once

#include "fx/common/fx_pool.h"
#include "fx/floating/fx_floating_resource_label.h"

namespace Game {

class LocalizationSystem;
class UIGameCanvas;

/// A label that floats up from where a task took resources: the resource's icon and "-3", or a word for nothing.
class FXNegativeFloatingResource final : public FXFloatingResourceLabel {
public:
    using Pool = FXPool<UIGameCanvas, FXNegativeFloatingResource, Vector3, ResourceStack>;

protected:
    std::string CountText(const ResourceStack& stack) const override;

private:
    Inject<LocalizationSystem> _localizationSystem;
};

}  // namespace Game
