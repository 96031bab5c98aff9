/*
 * Loads figures from JSON data and finds clips and pictures in them by name. Lookups go through
 * the lists in order and take the first match. The pictures from `Dress` are pointers into the
 * figure, so they hold only while it lives unchanged.
 */
#include "engine/animation/figure.h"

#include "engine/animation/format/figure_reader.h"
#include "engine/assets/asset_type.h"
#include "engine/data/json.h"

namespace Engine {

namespace {

const AssetType<Figure> figureType([](const AssetData& data) {
    return std::make_shared<Figure>(ReadFigure(YamlNode::FromJson(data.ReadJson(), SourcePlace(data.Key, 1))));
});

}  // namespace

std::shared_ptr<const Clip> Figure::FindClip(std::string_view name) const {
    const auto found = std::ranges::find(Clips, name, &Clip::Name);
    return found == Clips.end() ? nullptr : *found;
}

std::vector<std::string> Figure::GetClipNames() const {
    std::vector<std::string> names;
    for (const auto& clip : Clips) {
        names.push_back(clip->Name);
    }
    return names;
}

std::optional<std::vector<const Asset<Sprite>*>> Figure::Dress(std::string_view skin) const {
    std::vector<const Asset<Sprite>*> pictures;
    for (const Part& part : Parts) {
        pictures.push_back(&part.Picture);
    }
    // "chief+exo" is cut into characters 0 to 4 and 6 to 8. A later layer replaces the pictures of
    // an earlier one, and one unknown layer voids the whole answer. An empty name makes no turn
    // and leaves the parts' own pictures.
    for (size_t start = 0; start < skin.size();) {
        const size_t end = std::min(skin.find('+', start), skin.size());
        const std::optional<size_t> layer = IndexOfNamed(Skins, skin.substr(start, end - start));
        if (!layer) {
            return std::nullopt;
        }
        for (const auto& [part, picture] : Skins[*layer].Pictures) {
            pictures[part] = &picture;
        }
        start = end + 1;
    }
    return pictures;
}

}  // namespace Engine
