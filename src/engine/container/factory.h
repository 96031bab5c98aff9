#pragma once

#include <functional>
#include <memory>

namespace Engine {

/// Makes things on demand, with arguments. `Product` is what `Create` returns.
template <class Product, class... Args>
class BasicFactory {
public:
    explicit BasicFactory(std::function<Product(Args...)> create) : _create(std::move(create)) {}

    Product Create(Args... args) const { return _create(std::forward<Args>(args)...); }

private:
    std::function<Product(Args...)> _create;
};

/// Makes records that have dependencies of their own; the arguments go to the constructor.
///
///     container.BindFactory<AIWaitTask, float>();
///     Inject<Factory<AIWaitTask, float>> _waitFactory;
template <class T, class... Args>
using Factory = BasicFactory<std::shared_ptr<T>, Args...>;

/// Makes scene objects from a template and gives their component `T`. The arguments, if any, go to `T::Configure`
/// before the new object is injected.
template <class T, class... Args>
using ComponentFactory = BasicFactory<T&, Args...>;

}  // namespace Engine
