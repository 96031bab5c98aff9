#pragma once

#include <map>
#include <string>
#include <vector>

#include "tools/bake/importer.h"

namespace Bake {

/// Whether a key of an object names a parameter: it is in lower case and means nothing else.
bool IsParameterKey(std::string_view key);

/// An object with everything that it inherits and embeds written out.
struct ExpandedObject {
    /// `name`, `tag`, `layer`, `active`, `at`, `rotation` and `scale`, as far as they are given.
    YamlNode Properties;
    /// The fields of each component, by "Type" or "Type#id".
    YamlNode Components;
    std::vector<ExpandedObject> Children;

    /// How it came from a template, so that it can be made again when someone who inherits it sets a parameter.
    YamlNode Use;
    YamlNode Arguments;
    std::vector<YamlNode> Changes;

    std::string GetName() const;
};

constexpr std::string_view ScenePrefix = "scenes/";

/// Writes out objects in the format of docs/assets.md. Several threads may expand at once.
///
///     const Expander& expander = baking.GetShared<Expander>();
class Expander {
public:
    /// Reads `assets/templates/` and `assets/scenes/`. A scene is known by `ScenePrefix` and its key.
    explicit Expander(Baking& baking);

    /// False for an abstract file, and for one that could not be parsed.
    bool IsConcrete(const std::string& key) const;

    /// Changes whenever one of the files does.
    const std::string& GetFingerprint() const { return _fingerprint; }

    /// Throws `SourceError`.
    ExpandedObject Expand(const YamlNode& object) const;

private:
    std::map<std::string, YamlNode> _files;
    std::string _fingerprint;
};

}  // namespace Bake
