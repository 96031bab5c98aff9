#include "core/utils/wrapper_exception.h"

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include <cxxabi.h>

#include "engine/base/type_id.h"
#include "engine/data/format.h"

#if __has_include(<execinfo.h>)
#include <execinfo.h>
#endif

namespace Tvn {
namespace {

std::string TypeNameOf(const std::exception& exception) {
    const char* mangled = typeid(exception).name();
    int status = 0;
    const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                          std::free);
    return status == 0 && readable ? readable.get() : mangled;
}

/// The exception itself when it is the one being handled, as it mostly is when it is logged; else one that tells as
/// much, since a reference alone cannot be kept beyond its handler.
std::exception_ptr KeepInner(const std::exception& inner) {
    if (const std::exception_ptr handled = std::current_exception()) {
        try {
            std::rethrow_exception(handled);
        } catch (const std::exception& current) {
            if (&current == &inner) {
                return handled;
            }
        } catch (...) {
        }
    }
    return std::make_exception_ptr(std::runtime_error(TypeNameOf(inner) + ": " + inner.what()));
}

}  // namespace

std::string WrapperException::CaptureStackTrace(int skipped) {
#if __has_include(<execinfo.h>)
    void* frames[64];
    const int count = backtrace(frames, 64);
    char** names = backtrace_symbols(frames, count);
    std::string trace;
    // This function's own frame is left out too.
    for (int index = skipped + 1; names && index < count; ++index) {
        trace.append(names[index]).push_back('\n');
    }
    std::free(names);
    return trace;
#else
    (void)skipped;
    return {};
#endif
}

std::string WrapperException::FullText(const std::exception& exception, const std::string& stackTrace) {
    std::string text = Engine::NameOf(typeid(exception)) + ": " + exception.what();
    if (!stackTrace.empty()) {
        text += "\n" + stackTrace;
    }
    return text;
}

const std::string& WrapperException::StackTraceOf(const std::exception& exception) {
    static const std::string none;
    const auto* traced = dynamic_cast<const WrapperException*>(&exception);
    return traced ? traced->StackTrace() : none;
}

WrapperException::WrapperException(const std::string& message)
    : std::runtime_error(message), _stackTrace(CaptureStackTrace(2)) {}

WrapperException::WrapperException(const std::string& message, std::exception_ptr inner)
    : std::runtime_error(message), _stackTrace(CaptureStackTrace(2)), _inner(std::move(inner)) {}

WrapperException::WrapperException(const std::exception& inner)
    : std::runtime_error(Engine::Format("Exception of type '{0}' with missing stacktrace (trace frames recorded).",
                                        TypeNameOf(inner))),
      _stackTrace(CaptureStackTrace(5)),
      _inner(KeepInner(inner)) {}

WrapperException::WrapperException(const std::string& message, std::string stackTrace)
    : std::runtime_error(message), _stackTrace(std::move(stackTrace)) {}

InvalidArgumentException::InvalidArgumentException(const std::string& argumentName, const std::string& reason,
                                                   const std::string& context)
    : WrapperException(context.empty()
                           ? Engine::Format("Argument '{0}' is {1}.", argumentName, reason)
                           : Engine::Format("Argument '{0}' is {1} for '{2}'.", argumentName, reason, context)) {}

MalformedBase64Exception::MalformedBase64Exception(const std::string& path, int invalidPos, const std::string& textPart,
                                                   const std::string& innerException)
    : WrapperException(Engine::Format("Invalid base64 string at {0} {1} in '{2}', exception: {3}", invalidPos, textPart,
                                      path, innerException)) {}

}  // namespace Tvn
