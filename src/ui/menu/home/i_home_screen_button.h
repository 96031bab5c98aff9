#pragma once

namespace Game {

/// A button of the home screen as the tutorials and the drop-down list see it.
class IHomeScreenButton {
public:
    virtual ~IHomeScreenButton() = default;

    virtual bool Interactable() const = 0;
    virtual void SetInteractable(bool isInteractable) = 0;
};

}  // namespace Game
