#pragma once

namespace Game {

/// An order that can be taken back.
class ICommand {
public:
    virtual ~ICommand() = default;

    virtual bool IsPossible() const = 0;
    virtual void Execute() = 0;
};

}  // namespace Game
