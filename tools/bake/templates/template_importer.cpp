/*
 * Bakes templates and scenes into JSON trees and registers them as assets. ImportTrees goes
 * through a folder's files and hands each concrete one to AddTree, which has the shared Expander
 * write it out and ToBakedTree arrange it. Each asset is checked later, and an error found then is
 * traced back to the YAML that caused it by expanding the object again.
 */
#include "tools/bake/templates/template_importer.h"

#include "engine/assets/templates/template.h"
#include "engine/data/compression.h"
#include "engine/data/field_context.h"
#include "engine/data/json.h"

namespace Bake {
namespace {

/// To be raised when the same sources expand to something else.
constexpr std::string_view SceneVersion = "scene 1";

/// The tree that `Template` reads.
YamlNode ToBakedTree(ExpandedObject object) {
    // The properties become the top of the tree, beside "components" and "children". The record of
    // templates, arguments and changes is dropped.
    YamlNode tree = std::move(object.Properties);
    tree.Set("components", std::move(object.Components));
    YamlNode& children = tree.Set("children", {});
    for (ExpandedObject& child : object.Children) {
        children.Add(ToBakedTree(std::move(child)));
    }
    return tree;
}

/// "Obstacle.Cost[1]" for "children[2].components.Obstacle.Cost[1]".
std::string ShortenBakedPath(const std::string& path) {
    constexpr std::string_view Marker = "components.";
    const size_t marker = path.find(Marker);
    // Without the marker only the last part is kept: "children[2].name" gives "name". A path
    // without a dot stays whole, as npos + 1 is 0.
    return path.substr(marker == path.npos ? path.rfind('.') + 1 : marker + Marker.size());
}

template <class T>
void AddTree(Baking& baking, const Expander& expander, const std::string& key, const YamlNode& object) {
    const auto expand = [&] { return ToBakedTree(expander.Expand(object)).ToJson().ToString(); };
    // The cache key holds what the result depends on: the version, the fingerprint of the template
    // and scene files, and the object itself.
    if constexpr (std::is_same_v<T, Engine::SceneAsset>) {
        // Only scenes are large enough to be worth keeping; packed, since every edit of a template makes them all anew.
        const std::string packed = baking.Cached({SceneVersion, expander.GetFingerprint(), object.ToJson().ToString()},
                                                 [&] { return Engine::Compress(expand()); });
        baking.Add<T>(key, Engine::Decompress(packed).value(), object.Place);
    } else {
        baking.Add<T>(key, expand(), object.Place);
    }
    // The key and the object are copied because the check outlives this call. The expander is held
    // by reference and must live until the checks have run.
    baking.CheckLater(object.Place, [&expander, key, object] {
        try {
            Engine::Asset<T>(key)->Check();
        } catch (const Engine::FieldError& error) {
            // Expanding again is cheaper than keeping the lines of every level in memory.
            const SourcePlace place = ToBakedTree(expander.Expand(object)).FindNearest(error.Path).Place;
            // The faulty value may stand in a template's file, so the message then adds which
            // asset uses it.
            const std::string user = place.File == object.Place.File ? "" : " (as used by " + key + ")";
            throw SourceError(place, ShortenBakedPath(error.Path) + ": " + error.Message + user);
        }
    });
}

template <class T>
void ImportTrees(Baking& baking, std::string_view folder, std::string_view prefix) {
    const Expander& expander = baking.GetShared<Expander>();
    baking.ForEach(baking.GetSources(folder), [&](const Source& source) {
        if (source.Extension != ".yaml") {
            throw SourceError(source.At(), "only .yaml files belong here");
        }
        // The prefix is only for finding the file in the expander; the asset is added under the
        // plain key.
        const std::string name = std::string(prefix) + source.Key;
        if (expander.IsConcrete(name)) {
            // A file is baked as an object that merely uses it. It so passes through the same
            // binding as an embedded template, which fills in the defaults of its parameters.
            YamlNode object{.Place = source.At()};
            object.Set("use", YamlNode::FromText(name, source.At()));
            AddTree<T>(baking, expander, source.Key, object);
        }
    });
}

const Importer templateImporter("templates",
                                [](Baking& baking) { ImportTrees<Engine::Template>(baking, "templates", ""); });
const Importer sceneImporter("scenes",
                             [](Baking& baking) { ImportTrees<Engine::SceneAsset>(baking, "scenes", ScenePrefix); });

}  // namespace

// Takes a scene given as a YAML object through the same caching and later check as a scene file.
// The expander must outlive that check.
void AddScene(Baking& baking, const Expander& expander, const std::string& key, const YamlNode& object) {
    AddTree<Engine::SceneAsset>(baking, expander, key, object);
}

}  // namespace Bake
