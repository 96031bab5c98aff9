#pragma once

#include "engine/math/vector.h"

namespace Game {

struct OutlineSettings;

/// A level object that can be outlined, green when a tap would make a task and red when it would not.
class IOutlineProvider {
public:
    virtual ~IOutlineProvider() = default;

    /// Null for the default outline.
    virtual const OutlineSettings* GetOutlineSettings() const = 0;
    virtual bool IsShowingOutline() const = 0;
    /// The outline takes the worker's path into account.
    virtual bool IsCheckPath() const = 0;
    virtual Engine::Vector3 GetOutlinePosition() const = 0;
};

}  // namespace Game
