#pragma once

#include "core/prelude.h"

namespace Game {

/// Hides a container, such as a row of rewards, whenever it is shown with nothing active in it.
class EmptyParentDisableHelper final : public Component {
protected:
    void OnEnable() override;
};

}  // namespace Game
