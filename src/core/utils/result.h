#pragma once

#include <exception>
#include <string>
#include <utility>

namespace Tvn {

/// A value, or the exception that came instead of it.
template <class T>
class Result {
public:
    explicit Result(T value) : _value(std::move(value)) {}
    explicit Result(std::exception_ptr exception) : _exception(std::move(exception)) {}

    static Result Of(T value) { return Result(std::move(value)); }
    static Result Of(std::exception_ptr exception) { return Result(std::move(exception)); }

    bool Success() const { return !_exception; }
    const T& Value() const { return _value; }
    std::exception_ptr Exception() const { return _exception; }

    T ValueOrDefault(T fallback) const { return Success() ? _value : std::move(fallback); }
    /// The factory runs only on failure.
    template <class Factory>
        requires std::invocable<Factory>
    T ValueOrDefault(Factory&& makeDefault) const {
        return Success() ? _value : makeDefault();
    }

private:
    T _value{};
    std::exception_ptr _exception;
};

/// Whether some work succeeded, and what went wrong when it did not.
class CustomResult {
public:
    CustomResult(bool success, std::exception_ptr exception) : Success(success), Exception(std::move(exception)) {}

    bool Success;
    std::exception_ptr Exception;
};

/// A decoded text, or why it could not be decoded.
class EncodingResult : public CustomResult {
public:
    static EncodingResult Encoded(std::string value) { return {true, nullptr, std::move(value)}; }
    static EncodingResult Failed(std::exception_ptr exception) { return {false, std::move(exception), {}}; }

    std::string Value;

private:
    EncodingResult(bool success, std::exception_ptr exception, std::string value)
        : CustomResult(success, std::move(exception)), Value(std::move(value)) {}
};

}  // namespace Tvn
