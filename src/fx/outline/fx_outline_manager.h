#pragma once

namespace Game {

class IOutlineProvider;

/// The colours of a level object's outline: green when a tap would start work, red when something is missing.
struct FXOutline {
    enum class EOutlineType { Red, Green };
};

/// The level's pool of outlines, one per object at most. Both calls tolerate repeats.
class IFXOutlineManager {
public:
    virtual ~IFXOutlineManager() = default;

    virtual void Show(IOutlineProvider& provider, FXOutline::EOutlineType type) = 0;
    virtual void Hide(IOutlineProvider& provider) = 0;
};

}  // namespace Game
