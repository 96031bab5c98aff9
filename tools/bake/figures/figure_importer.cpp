/*
 * Imports figures that can build on one another. Each is merged with its chain of bases, starting
 * from the farthest, and stored as one JSON tree that no longer refers to them. The merged tree is
 * also read as a figure, which passes on the pictures it uses; their existence is checked after
 * the import, when sprites from every importer can be found.
 */
#include <algorithm>

#include "engine/animation/format/figure_reader.h"
#include "engine/assets/assets.h"
#include "engine/data/json.h"
#include "tools/bake/importer.h"

namespace Bake {

namespace {

/// The file, a section, a clip and a part's motion merge with their base; the keys of a channel are replaced whole.
constexpr int FigureMergeDepth = 4;

// Starting with 4 at the file, a path such as clips / walk / arm / angle arrives with 0, so a
// changed angle replaces the inherited one whole while the other channels of arm stay. Where
// either side is not a map, the change replaces the base at any depth.
void MergeFigureNode(YamlNode& base, const YamlNode& changes, int depth) {
    if (depth == 0 || !base.IsMap() || !changes.IsMap()) {
        base = changes;
        return;
    }
    for (const YamlNode& change : changes.Children) {
        if (YamlNode* inherited = base.Find(change.Key)) {
            MergeFigureNode(*inherited, change, depth - 1);
        } else {
            base.Set(change.Key, change);
        }
    }
}

YamlNode ReadFigureWithBase(const Source& source, const std::vector<Source>& sources, size_t depth = 0) {
    YamlNode figure = source.ReadYaml();
    const YamlNode* baseKey = figure.Find("base");
    if (!baseKey) {
        return figure;
    }
    const auto base = std::ranges::find(sources, baseKey->AsText(), &Source::Key);
    if (base == sources.end()) {
        baseKey->Fail("no figure '" + baseKey->AsText() + "'");
    }
    // Among 3 figures a chain without a loop gets no deeper than 2, so a depth above 3 proves a
    // loop.
    if (depth > sources.size()) {
        baseKey->Fail("the figure extends itself");
    }
    YamlNode merged = ReadFigureWithBase(*base, sources, depth + 1);
    // Keeps the key out of the merged tree. The bases have lost theirs in the same way.
    figure.Remove("base");
    MergeFigureNode(merged, figure, FigureMergeDepth);
    return merged;
}

void ImportFigures(Baking& baking) {
    const auto checkPicture = [&](const std::string& key, const SourcePlace& place) {
        baking.CheckLater(place, [key, place] {
            if (!Engine::Assets::Exists<Engine::Sprite>(key)) {
                throw SourceError(place, "no sprite '" + key + "'");
            }
        });
    };
    const std::vector<Source> sources = baking.GetSources("figures", ".yaml");
    baking.ForEach(sources, [&](const Source& source) {
        const YamlNode figure = ReadFigureWithBase(source, sources);
        // The result is dropped: what counts are the faults it throws and the calls to
        // checkPicture.
        Engine::ReadFigure(figure, checkPicture);
        baking.Add<Engine::Figure>(source.Key, figure.ToJson().ToString(), source.At());
    });
}

const Importer figureImporter("figures", &ImportFigures);

}  // namespace

}  // namespace Bake
