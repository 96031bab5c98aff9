#pragma once

#include "engine/base/lifetime.h"

namespace Engine {

class Routine;
class RoutineHandle;

/// Something that callbacks belong to.
///
/// Subscriptions, routines, tweens, listeners and promise continuations all name an owner and end with it, so nobody
/// has to remember to unsubscribe. Scene objects, components and services are owners; any other class becomes one by
/// deriving from this.
class Owner {
public:
    Owner() = default;
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;
    virtual ~Owner() = default;

    /// True once its life has ended. The memory of a destroyed scene object stays readable until the scene switches.
    bool IsDestroyed() const { return _isDestroyed; }

    /// Runs the routine's first step at once and the others in the frames to come.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines() { _routines.End(); }

    /// Ends with the owner.
    Lifetime GetLifetime() const { return Watch(_life); }
    /// Also ends when the owner goes back to its pool.
    Lifetime GetHandleLifetime() const { return Watch(_handles); }
    /// Also ends when its routines are stopped. It is over from the start while the owner cannot host any.
    Lifetime GetRoutineLifetime() const { return CanHostRoutines() ? Watch(_routines) : Lifetime(); }
    /// Outlasts the owner's life: it ends when the memory is freed.
    Lifetime GetMemoryLifetime() const { return _memory.Get(); }

    /// Empties every `Weak` that points here.
    void ReleaseHandles() { _handles.End(); }

protected:
    /// Ends everything that it owns ahead of its destructor.
    void EndLife() {
        _isDestroyed = true;
        _life.End();
        _handles.End();
        _routines.End();
    }

    virtual bool CanHostRoutines() const { return true; }

private:
    Lifetime Watch(LifetimeSource& source) const { return _isDestroyed ? Lifetime() : source.Get(); }

    mutable LifetimeSource _life;
    mutable LifetimeSource _handles;
    mutable LifetimeSource _routines;
    mutable LifetimeSource _memory;
    bool _isDestroyed = false;
};

}  // namespace Engine
