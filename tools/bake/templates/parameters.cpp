/*
 * Puts parameter values into a copy of a template's YAML. The constructor takes the defaults out
 * of the tree, TrySet overrides them with arguments, and SubstituteIn then walks the tree once, so
 * the arguments must be set before it. The names met on the way are recorded, which lets it refuse
 * a declared parameter that nothing uses.
 */
#include "tools/bake/templates/parameters.h"

#include <algorithm>
#include <cctype>

#include "tools/bake/templates/expander.h"

namespace Bake {
namespace {

bool IsWholeParameter(std::string_view text) {
    const auto isNameLetter = [](unsigned char letter) { return std::isalnum(letter) || letter == '_'; };
    // "$width" qualifies, while "$width px" and "${width}" do not and are left to Interpolate.
    return text.starts_with('$') && IsParameterKey(text.substr(1)) && std::ranges::all_of(text.substr(1), isNameLetter);
}

}  // namespace

Parameters::Parameters(YamlNode& source) {
    if (const YamlNode* defaults = source.Find("params")) {
        _values = *defaults;
        source.Remove("params");
    }
    for (const YamlNode& parameter : _values.AsMap()) {
        if (!IsParameterKey(parameter.Key)) {
            parameter.Fail("\"" + parameter.Key + "\" cannot name a parameter: it is capitalised or a key of objects");
        }
    }
}

bool Parameters::TrySet(const YamlNode& argument) {
    YamlNode* value = _values.Find(argument.Key);
    if (value) {
        *value = argument;
    }
    return value != nullptr;
}

void Parameters::SubstituteIn(YamlNode& source) {
    Substitute(source);
    for (const YamlNode& parameter : _values.Children) {
        if (!_used.contains(parameter.Key)) {
            parameter.Fail("the parameter \"" + parameter.Key + "\" is declared but never used");
        }
    }
}

bool Parameters::Substitute(YamlNode& node) {
    // A whole parameter hands over its complete node, so it can stand for a map or a list as well
    // as text. The node keeps its own key, and the inserted value is not searched for further
    // parameters.
    if (IsWholeParameter(node.Scalar)) {
        std::string key = node.Key;
        node = Use(node.Scalar.substr(1), node);
        node.Key = std::move(key);
        return !node.IsNull();
    }
    Interpolate(node);
    for (auto child = node.Children.begin(); child != node.Children.end();) {
        // A child that turned out null is erased, so a field set to such a parameter is left out
        // rather than written as null.
        child = Substitute(*child) ? child + 1 : node.Children.erase(child);
    }
    return true;
}

// In "a ${w}px" with w = 30, the "$" is at 2 and the brace at 5; the text becomes "a 30px" and the
// search goes on at 4, behind the value. "$$" becomes a plain "$", and any other "$" stays as it
// is.
void Parameters::Interpolate(YamlNode& node) {
    std::string& text = node.Scalar;
    for (size_t at = text.find('$'); at != text.npos; at = text.find('$', at)) {
        const size_t end = text.find('}', at);
        if (text[at + 1] == '{' && end != text.npos) {
            const std::string value = Use(text.substr(at + 2, end - at - 2), node).AsText();
            text.replace(at, end + 1 - at, value);
            at += value.size();
        } else if (text[++at] == '$') {
            text.erase(at, 1);
        }
    }
}

const YamlNode& Parameters::Use(const std::string& name, const YamlNode& user) {
    const YamlNode* value = _values.Find(name);
    if (!value) {
        user.Fail("\"" + name + "\" is not among this file's params");
    }
    _used.insert(name);
    return *value;
}

}  // namespace Bake
