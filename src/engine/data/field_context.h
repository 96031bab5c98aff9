#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Json;

/// Data that does not fit the field that it was meant for. Its text reads "Stages[2].Cost: message".
class FieldError : public std::runtime_error {
public:
    FieldError(const std::string& path, const std::string& message)
        : std::runtime_error(path.empty() ? message : path + ": " + message), Path(path), Message(message) {}

    std::string Path;
    std::string Message;
};

enum class Strictness {
    Strict,   ///< For hand-written data: an unknown field or a value that does not fit throws `FieldError`.
    Typed,    ///< For messages: unknown fields are skipped and case is ignored, but a value that does not fit throws.
    Lenient,  ///< Like `Typed`, but a value that does not fit is skipped too, and noted in `Problems`.
};

/// The settings and the progress of one reading or writing. A subclass gives codecs more, such as a scene's links.
class FieldContext {
public:
    /// Extends the path by a field or an item for as long as it lives.
    class Step {
    public:
        Step(FieldContext& context, std::string_view name);
        Step(FieldContext& context, size_t index);
        Step(const Step&) = delete;
        ~Step() { _context._path.resize(_outerSize); }

    private:
        FieldContext& _context;
        size_t _outerSize;
    };

    explicit FieldContext(Strictness strictness = Strictness::Typed) : _strictness(strictness) {}
    virtual ~FieldContext() = default;

    bool IsStrict() const { return _strictness == Strictness::Strict; }
    /// Where the work stands: "Stages[2].Cost".
    const std::string& GetPath() const { return _path; }

    /// Reports a fault at the current path. A lenient context returns, and the codec then leaves its value alone.
    virtual void Fail(const std::string& message);
    /// Fails with "expected <what>, not <found>".
    void FailExpecting(std::string_view what, const Json& found);

    bool WritesEnumsAsNumbers = false;
    bool WritesNulls = true;
    std::vector<FieldError> Problems;

private:
    Strictness _strictness;
    std::string _path;
};

}  // namespace Engine
