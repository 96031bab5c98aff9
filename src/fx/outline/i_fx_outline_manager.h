#pragma once

#include "fx/outline/fx_outline.h"

namespace Game {

class IOutlineProvider;

/// The level's pool of outlines, one per object at most. Both calls tolerate repeats.
class IFXOutlineManager {
public:
    virtual ~IFXOutlineManager() = default;

    virtual void Show(IOutlineProvider& provider, FXOutline::EOutlineType type) = 0;
    virtual void Hide(IOutlineProvider& provider) = 0;
};

}  // namespace Game
