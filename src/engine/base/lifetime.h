#pragma once

#include <memory>

namespace Engine {

/// Tells whether something still lives. It is cheap to copy and may outlive what it watches.
class Lifetime {
public:
    /// A lifetime that has already ended.
    Lifetime() = default;

    bool IsAlive() const { return _isAlive && *_isAlive; }

    bool operator==(const Lifetime&) const = default;

private:
    friend class LifetimeSource;

    std::shared_ptr<bool> _isAlive;
};

/// Hands out lifetimes and ends them.
class LifetimeSource {
public:
    LifetimeSource() = default;
    LifetimeSource(const LifetimeSource&) = delete;
    LifetimeSource& operator=(const LifetimeSource&) = delete;
    ~LifetimeSource() { End(); }

    Lifetime Get() {
        if (!_current._isAlive) {
            _current._isAlive = std::make_shared<bool>(true);
        }
        return _current;
    }

    /// Ends every lifetime handed out so far. The next `Get` begins a new one.
    void End() {
        if (_current._isAlive) {
            *_current._isAlive = false;
            _current._isAlive.reset();
        }
    }

private:
    Lifetime _current;
};

}  // namespace Engine
