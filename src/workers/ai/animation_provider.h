#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Game {

/// An object that plays a worker's figure itself, as a staircase or a trolley does while it carries one.
class IAnimationProvider {
public:
    virtual ~IAnimationProvider() = default;

    /// Hides the figures and shows the object at rest.
    virtual void PrePlay() = 0;
    /// Plays the clips one after another in the skin's look, then calls back; at once without clips.
    virtual void Play(std::function<void()> onEnd, const std::vector<std::string>& clips, const std::string& skin) = 0;
    virtual void Stop() = 0;
    /// A flag that other workers wait on.
    virtual void Lock(bool isLocked) = 0;
    virtual bool IsLocked() const = 0;
};

}  // namespace Game
