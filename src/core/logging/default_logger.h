/*
 * Separates code that logs from the `Log` front end: callers hold the abstract interface, and the
 * final class behind it passes the calls on. Formatting calls take a span of arguments instead of
 * a parameter pack, because a virtual function cannot be a template.
 */
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/data/format.h"

namespace Tvn {

/// The logger that the core library's own packages are given.
class ILogger {
public:
    // Lets an implementation be deleted through a pointer to the interface.
    virtual ~ILogger() = default;

    virtual void Trace(int tag, std::string_view message) = 0;
    virtual void TraceWarning(int tag, std::string_view message) = 0;
    virtual void TraceError(int tag, std::string_view message) = 0;
    // The span does not own its arguments, so an implementation has to format them before it
    // returns.
    virtual void TraceFormat(int tag, std::string_view format, std::span<const Engine::FormatArgument> arguments) = 0;
    virtual void TraceWarningFormat(int tag, std::string_view format,
                                    std::span<const Engine::FormatArgument> arguments) = 0;
    virtual void TraceErrorFormat(int tag, std::string_view format,
                                  std::span<const Engine::FormatArgument> arguments) = 0;
};

/// Passes everything to `Log`.
class DefaultLogger final : public ILogger {
public:
    void Trace(int tag, std::string_view message) override;
    void TraceWarning(int tag, std::string_view message) override;
    void TraceError(int tag, std::string_view message) override;
    // Unlike the warning and error forms, this one can be dropped by the tag filter.
    void TraceFormat(int tag, std::string_view format, std::span<const Engine::FormatArgument> arguments) override;
    void TraceWarningFormat(int tag, std::string_view format,
                            std::span<const Engine::FormatArgument> arguments) override;
    void TraceErrorFormat(int tag, std::string_view format, std::span<const Engine::FormatArgument> arguments) override;
};

}  // namespace Tvn
