#include "engine/data/field_context.h"

#include "engine/data/format.h"
#include "engine/data/json.h"
#include "engine/data/utf8.h"

namespace Engine {

FieldContext::Step::Step(FieldContext& context, std::string_view name)
    : _context(context), _outerSize(context._path.size()) {
    context._path.append(_outerSize == 0 ? "" : ".").append(name);
}

FieldContext::Step::Step(FieldContext& context, size_t index) : _context(context), _outerSize(context._path.size()) {
    context._path.append("[").append(std::to_string(index)).append("]");
}

void FieldContext::Fail(const std::string& message) {
    if (_strictness != Strictness::Lenient) {
        throw FieldError(_path, message);
    }
    Problems.emplace_back(_path, message);
}

void FieldContext::FailExpecting(std::string_view what, const Json& found) {
    constexpr size_t ShownLength = 60;
    Fail(Format("expected {0}, not {1}", what, Utf8::Substring(found.ToString(), 0, ShownLength)));
}

}  // namespace Engine
