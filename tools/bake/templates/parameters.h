#pragma once

#include <set>
#include <string>

#include "tools/bake/importer.h"

namespace Bake {

/// The parameters of one template, for one use of it.
class Parameters {
public:
    /// Takes the defaults out of the template's `params`.
    explicit Parameters(YamlNode& source);

    /// False when the template does not declare it.
    bool TrySet(const YamlNode& argument);

    /// Replaces every `$name` and `${name}`. Fails for a name that is not declared, and for one that is never used.
    void SubstituteIn(YamlNode& source);

private:
    /// False when the node stands for a null parameter and is to be left out.
    bool Substitute(YamlNode& node);
    void Interpolate(YamlNode& node);
    const YamlNode& Use(const std::string& name, const YamlNode& user);

    YamlNode _values;
    std::set<std::string> _used;
};

}  // namespace Bake
