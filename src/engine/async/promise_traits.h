#pragma once

#include <any>
#include <exception>
#include <type_traits>
#include <vector>

#include "engine/async/promise_base.h"

/// How `Promise` reads the types of its callbacks.
namespace Engine::Detail {

struct NoValue {};

/// `T`, as a type that a parameter can have even when `T` is void.
template <class T>
using Storable = std::conditional_t<std::is_void_v<T>, NoValue, T>;

template <class T>
struct FlattenedType : std::type_identity<T> {};

template <std::derived_from<PromiseBase> T>
struct FlattenedType<T> : std::type_identity<typename T::Value> {};

/// The value type of a promise; any other type as it is.
template <class T>
using Flattened = typename FlattenedType<T>::type;

template <class Result, class Class, class Parameter>
Parameter ParameterOf(Result (Class::*)(Parameter));
template <class Result, class Class, class Parameter>
Parameter ParameterOf(Result (Class::*)(Parameter) const);
template <class Result, class Parameter>
Parameter ParameterOf(Result (*)(Parameter));
template <class Callable>
auto ParameterOf(Callable) -> decltype(ParameterOf(&Callable::operator()));

template <class Callback>
struct CaughtType : std::type_identity<std::exception_ptr> {};

template <class Callback>
    requires requires(Callback callback) { ParameterOf(callback); }
struct CaughtType<Callback> : std::remove_cvref<decltype(ParameterOf(std::declval<Callback>()))> {};

/// The type of a callback's one parameter, or `std::exception_ptr` when it has none.
template <class Callback>
using CaughtBy = typename CaughtType<Callback>::type;

/// Hands the error to the handler if it is an `Error`, and throws it otherwise.
template <class Error, class Handler>
void CatchAs(const std::exception_ptr& error, Handler handler) {
    if constexpr (std::is_same_v<Error, std::exception_ptr>) {
        handler(error);
    } else {
        try {
            std::rethrow_exception(error);
        } catch (const Error& caught) {
            handler(caught);
        }
    }
}

template <class T>
std::any CollectValues([[maybe_unused]] std::vector<std::any>& values) {
    if constexpr (std::is_void_v<T>) {
        return {};
    } else {
        std::vector<T> collected;
        for (std::any& value : values) {
            collected.push_back(std::any_cast<T>(std::move(value)));
        }
        return collected;
    }
}

}  // namespace Engine::Detail
