#pragma once

#include <type_traits>

#include "engine/assets/templates/link.h"
#include "engine/container/inject.h"

namespace Engine {

class Fields;
class SceneObject;

/// Whether the class `T` declares a member in place of the one that it has from `Base`, where `MemberOf<X>` is the type
/// of `&X::Member`: that type names the class that declared the member, so it changes once a class on the way down to
/// `T` declares its own. A member that cannot be named there, being private or overloaded in `T`, counts as its own.
///
///     template <class T> using TickOf = decltype(&T::Tick);
///     _hasTimedWork = Overrides<T, BaseState, TickOf>;
template <class T, class Base, template <class> class MemberOf>
concept Overrides = !requires { requires std::is_same_v<MemberOf<T>, MemberOf<Base>>; };

/// A piece of behaviour or data on a scene object.
///
/// Its life runs: C++ constructor, `Describe` (the template's fields), injection and `Construct` (also while inactive),
/// `OnCreate` (the first time that its object is active), `OnEnable`, `OnStart` (before its first update), the updates,
/// `OnDisable`, `OnDestroy`. An exception in a callback is logged and the frame goes on. Its routines stop when its
/// object is deactivated.
class Component : public Injectable {
public:
    SceneObject& Object() const { return *_object; }

    bool IsEnabled() const { return _isEnabled; }
    void SetEnabled(bool isEnabled);
    /// Between `OnEnable` and `OnDisable`.
    bool IsRunning() const { return _isRunning; }

    /// Destroys this component alone, at once. `Object().Destroy()` destroys the whole object.
    void Remove();

    /// Told once, right after it is made, the class it was made as. A base class that wants to know what its kinds
    /// override, so as to leave out of the frame what they would never do, hides this with its own.
    template <class T>
    void NoteKind() {}

    virtual void Describe(Fields& /*fields*/) {}

    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnDisable() {}
    /// Only for a component that had its `OnCreate`. Its subscriptions and the like end right afterwards.
    virtual void OnDestroy() {}

    /// Its object, or one above, got another parent.
    virtual void OnParentChanged() {}
    /// Its object gained or lost a child, or the children changed their order.
    virtual void OnChildrenChanged() {}

    virtual void OnApplicationPause(bool /*isPaused*/) {}
    virtual void OnApplicationFocus(bool /*isFocused*/) {}
    /// Comes before any container is disposed.
    virtual void OnApplicationQuit() {}

protected:
    bool CanHostRoutines() const override;

private:
    friend class Composer;
    friend class SceneObject;
    friend class World;

    template <class T>
    using UpdateOf = decltype(&T::OnUpdate);
    template <class T>
    using LateUpdateOf = decltype(&T::OnLateUpdate);

    /// Only the classes that override an update are visited every frame.
    template <class T>
    void NoteOverriddenUpdates() {
        _wantsUpdate = Overrides<T, Component, UpdateOf>;
        _wantsLateUpdate = Overrides<T, Component, LateUpdateOf>;
    }

    bool IsPresent() const;
    void CreateIfDue();
    /// Makes the callbacks catch up with the flags.
    void Refresh();
    void BeginDestruction();
    void NotifyDestruction();

    SceneObject* _object = nullptr;
    bool _isEnabled = true;
    bool _isAwake = false;
    bool _isCreated = false;
    bool _isRunning = false;
    bool _isStarted = false;
    bool _isDying = false;
    bool _wantsUpdate = false;
    bool _wantsLateUpdate = false;
    bool _isListedForUpdate = false;
    bool _isListedForLateUpdate = false;
    /// Out of the updates for now, but in its place among them.
    bool _isResting = false;
};

}  // namespace Engine
