#pragma once

namespace Game {

enum class GameState;

/// A group of debug options that the panel shows while the game is in the states it asks for.
class IDebugOptionsGroup {
public:
    virtual ~IDebugOptionsGroup() = default;

    /// Makes the group's dynamic options; the panel calls it just before it shows the group.
    virtual void Init() = 0;
    /// Removes them again, just before the group is taken away.
    virtual void DeInit() = 0;
    virtual bool IsNeedActivate(GameState state) = 0;
};

}  // namespace Game
