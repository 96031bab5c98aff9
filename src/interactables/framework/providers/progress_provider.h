#pragma once

namespace Game {

/// A state that knows how far its work has come.
class IProgressProvider {
public:
    virtual ~IProgressProvider() = default;

    /// From 0 to 1.
    virtual float GetCurrentProgress() const = 0;
};

}  // namespace Game
