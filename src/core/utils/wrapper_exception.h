#pragma once

#include <exception>
#include <stdexcept>
#include <string>

namespace Tvn {

/// The core library's exceptions: each remembers where it was made, for reports that are read far from the fault.
class WrapperException : public std::runtime_error {
public:
    explicit WrapperException(const std::string& message);
    WrapperException(const std::string& message, std::exception_ptr inner);
    /// For an exception that arrived without a trace of its own.
    explicit WrapperException(const std::exception& inner);
    WrapperException(const std::string& message, std::string stackTrace);

    static WrapperException Wrap(const std::exception& exception) { return WrapperException(exception); }
    static WrapperException Wrap(const std::string& message, std::string stackTrace) {
        return WrapperException(message, std::move(stackTrace));
    }

    /// Where it was made, one frame a line; empty where the platform does not tell.
    const std::string& StackTrace() const { return _stackTrace; }
    std::exception_ptr Inner() const { return _inner; }

    /// An exception as a report shows it: its type and message, then the trace of where it was made, when given one.
    static std::string FullText(const std::exception& exception, const std::string& stackTrace);
    /// The trace that the exception carries: empty unless it is one of these.
    static const std::string& StackTraceOf(const std::exception& exception);

    /// The frames of the caller's stack, without the innermost `skipped`.
    static std::string CaptureStackTrace(int skipped);

private:
    std::string _stackTrace;
    std::exception_ptr _inner;
};

/// An argument that cannot be used: "Argument 'key' is empty for 'save'."
class InvalidArgumentException : public WrapperException {
public:
    InvalidArgumentException(const std::string& argumentName, const std::string& reason,
                             const std::string& context = {});

    static InvalidArgumentException Null(const std::string& argumentName, const std::string& context = {}) {
        return {argumentName, "null", context};
    }
    static InvalidArgumentException Empty(const std::string& argumentName, const std::string& context = {}) {
        return {argumentName, "empty", context};
    }
};

/// A Base64 text with a character that does not belong, found at `invalidPos` of `textPart` at `path`.
class MalformedBase64Exception : public WrapperException {
public:
    MalformedBase64Exception(const std::string& path, int invalidPos, const std::string& textPart,
                             const std::string& innerException);
};

}  // namespace Tvn
