#pragma once

#include <concepts>
#include <cstddef>
#include <stdexcept>

#include "engine/base/owner.h"

namespace Engine {

/// A pointer that empties when its target is destroyed or goes back to its pool.
///
/// `T` is an `Owner` or an interface of one. Holding and reading a handle needs only a forward declaration of `T`.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}

    template <class Target>
        requires std::convertible_to<Target*, T*>
    Weak(Target* target) : _target(target) {
        if (!target) {
            return;
        }
        if constexpr (std::derived_from<Target, Owner>) {
            _lifetime = target->GetHandleLifetime();
        } else {
            _lifetime = dynamic_cast<const Owner&>(*target).GetHandleLifetime();
        }
    }

    T* Get() const { return _lifetime.IsAlive() ? _target : nullptr; }
    explicit operator bool() const { return _lifetime.IsAlive(); }

    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!_lifetime.IsAlive()) {
            throw std::logic_error("Weak: the target no longer exists");
        }
        return _target;
    }

    /// Handles to one target stay equal after it is gone, and never equal a handle to a later use of its address.
    bool operator==(const Weak&) const = default;
    bool operator==(const T* target) const { return Get() == target; }
    bool operator==(std::nullptr_t) const { return !_lifetime.IsAlive(); }

private:
    T* _target = nullptr;
    Lifetime _lifetime;
};

}  // namespace Engine
