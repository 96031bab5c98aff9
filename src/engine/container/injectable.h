#pragma once

#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/base/owner.h"
#include "engine/base/type_id.h"

namespace Engine {

class DiContainer;
class Injectable;
struct Binding;

/// A member that takes part in the injection of the object that holds it.
class InjectionPoint {
public:
    InjectionPoint(const InjectionPoint&) = delete;
    InjectionPoint& operator=(const InjectionPoint&) = delete;

protected:
    InjectionPoint();
    ~InjectionPoint() = default;

private:
    friend class DiContainer;
    friend class Injectable;
    friend class InjectionCapture;

    virtual void Wire(DiContainer& /*container*/, const Injectable& /*consumer*/) {}
    virtual void BeforeConstruct() {}
    virtual void AfterConstruct() {}

    InjectionPoint* _next = nullptr;
};

/// Something that a container makes and fills: its `Inject` members are set after the C++ constructor has run, and
/// then `Construct` is called.
class Injectable : public Owner {
protected:
    /// The injection step. Every dependency is set, and has had its own step unless it depends on this object in turn.
    virtual void Construct() {}

private:
    friend class DiContainer;
    friend class InjectionCapture;
    friend struct Binding;

    enum class Stage : unsigned char { Fresh, Wired, Constructed };

    void RunConstruct();

    InjectionPoint* _points = nullptr;
    Stage _injectionStage = Stage::Fresh;
};

/// An injectable that lives as long as the scope that binds it.
class Service : public Injectable {};

/// A further injection step, for a subclass that should not have to know about those of its bases. The steps along a
/// class hierarchy all run after `Construct`, base first.
///
///     InjectStep _subConstruct{this, &PauseWindow::SubConstruct};
class InjectStep final : InjectionPoint {
public:
    template <class Class>
    InjectStep(Class* object, void (Class::*step)()) : _step([object, step] { (object->*step)(); }) {}

private:
    void AfterConstruct() override { _step(); }

    std::function<void()> _step;
};

/// Collects the injection points that come into being while it exists.
class InjectionCapture {
public:
    InjectionCapture();
    InjectionCapture(const InjectionCapture&) = delete;
    InjectionCapture& operator=(const InjectionCapture&) = delete;
    ~InjectionCapture();

    /// Hands the object those that are its members.
    template <class T>
    void GiveTo(T& object) {
        if constexpr (std::derived_from<T, Injectable>) {
            GiveTo(object, &object, sizeof(T));
        }
    }

private:
    void GiveTo(Injectable& object, const void* start, size_t size) const;

    size_t _first;
};

/// The container runs these for every binding that has them, in binding order, after all construction.
class IInitializable {
public:
    virtual ~IInitializable() = default;
    virtual void Initialize() = 0;
};

class ITickable {
public:
    virtual ~ITickable() = default;
    virtual void Tick() = 0;
};

class ILateTickable {
public:
    virtual ~ILateTickable() = default;
    virtual void LateTick() = 0;
};

class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

}  // namespace Engine
