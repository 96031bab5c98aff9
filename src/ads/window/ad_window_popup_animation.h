#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace Torvane {

/// How the ad window's app popup comes in and goes away.
class AdWindowPopupAnimation : public Engine::Component {
public:
    /// Takes the popup's place as laid out in the template as where it shows.
    virtual void Init() = 0;
    virtual void Show() = 0;
    /// Calls back once the popup is out of sight.
    virtual void Hide(std::function<void()> onAfterHideCallback) = 0;
};

}  // namespace Torvane
