#pragma once

#include <string_view>
#include <vector>

#include "engine/container/injectable.h"

namespace Engine {

/// The part of `Inject` that does not depend on the type.
class Dependency : InjectionPoint {
protected:
    Dependency(TypeId type, std::string_view id, bool isOptional) : _type(type), _id(id), _isOptional(isOptional) {}
    ~Dependency() = default;

    void* GetValue() const { return _value; }
    void* RequireValue() const { return _value ? _value : ThrowMissing(); }

private:
    void Wire(DiContainer& container, const Injectable& consumer) override;
    void BeforeConstruct() override;
    [[noreturn]] void* ThrowMissing() const;

    void* _value = nullptr;
    Binding* _source = nullptr;
    TypeId _type;
    std::string_view _id;
    bool _isOptional;
};

/// A dependency of a service or component. It needs only a forward declaration of `T`, and cycles resolve.
///
///     Inject<SignalBus> _signalBus;
///     Inject<float> _acceleration{"BonusAcceleration"};
///
/// A missing binding fails when the scope is built, naming the consumer and the type.
template <class T>
class Inject final : Dependency {
public:
    explicit Inject(std::string_view id) : Dependency(TypeOf<T>(), id, false) {}
    Inject() : Inject("") {}

    T* Get() const { return static_cast<T*>(RequireValue()); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
};

/// A dependency that stays empty when nothing is bound.
template <class T>
class InjectOptional final : Dependency {
public:
    explicit InjectOptional(std::string_view id) : Dependency(TypeOf<T>(), id, true) {}
    InjectOptional() : InjectOptional("") {}

    explicit operator bool() const { return GetValue() != nullptr; }
    T* Get() const { return static_cast<T*>(GetValue()); }
    T* operator->() const { return static_cast<T*>(RequireValue()); }
    T& operator*() const { return *operator->(); }
};

/// The part of `InjectAll` that does not depend on the type.
class DependencyList : InjectionPoint {
protected:
    DependencyList(TypeId type, std::string_view id) : _type(type), _id(id) {}
    ~DependencyList() = default;

private:
    virtual void Append(void* value) = 0;
    void Wire(DiContainer& container, const Injectable& consumer) override;
    void BeforeConstruct() override;

    std::vector<Binding*> _sources;
    TypeId _type;
    std::string_view _id;
};

/// Every binding of `T` in the nearest scope that has any, in binding order.
template <class T>
class InjectAll final : DependencyList {
public:
    explicit InjectAll(std::string_view id) : DependencyList(TypeOf<T>(), id) {}
    InjectAll() : InjectAll("") {}

    const std::vector<T*>& Get() const { return _values; }
    T* operator[](size_t index) const { return _values.at(index); }
    size_t size() const { return _values.size(); }
    bool empty() const { return _values.empty(); }
    auto begin() const { return _values.begin(); }
    auto end() const { return _values.end(); }

private:
    void Append(void* value) override { _values.push_back(static_cast<T*>(value)); }

    std::vector<T*> _values;
};

}  // namespace Engine
