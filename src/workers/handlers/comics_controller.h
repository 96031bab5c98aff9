#pragma once

namespace Game {

struct SkeletonSkin;

/// The scripted comic moments of a worker. Names and numbers are data.
enum class EComicsAnim { Idle, Sad };

/// A worker's comics figure, which scripted comic bubbles show in place of its ordinary view.
class IComicsController {
public:
    virtual ~IComicsController() = default;

    /// Shows the comics figure; false when it cannot play that moment.
    virtual bool TryEnable(EComicsAnim anim) = 0;
    virtual void Disable() = 0;
    virtual void Skip() = 0;
    virtual void SetSkin(const SkeletonSkin& skin) = 0;
};

}  // namespace Game
