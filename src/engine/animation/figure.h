#pragma once

#include <algorithm>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/animation/clip.h"
#include "engine/animation/state_table.h"

namespace Engine {

/// A jointed cut-out with its skins, clips and state table, from `assets/figures/` (see docs/figures.md). Lengths are
/// pixels of the art, with Y up. A `FigurePlayer` brings it to life.
struct Figure {
    /// A joint, which may carry a picture.
    struct Part {
        std::string Name;
        std::optional<size_t> Parent;
        Vector2 Position;
        float Turn = 0;
        Vector2 Scale{1, 1};
        float Alpha = 1;
        Asset<Sprite> Picture;
    };

    /// Other pictures for some of the parts.
    struct Skin {
        std::string Name;
        std::vector<std::pair<size_t, Asset<Sprite>>> Pictures;
    };

    /// Null when there is none.
    std::shared_ptr<const Clip> FindClip(std::string_view name) const;
    std::vector<std::string> GetClipNames() const;
    /// Each part's picture in a skin, or in several laid over each other: "chief+exo". Nothing for an unknown skin.
    std::optional<std::vector<const Asset<Sprite>*>> Dress(std::string_view skin) const;

    /// From back to front.
    std::vector<Part> Parts;
    /// The indices of the parts, each after its parent's.
    std::vector<size_t> JointOrder;
    std::vector<Skin> Skins;
    std::vector<std::shared_ptr<const Clip>> Clips;
    StateTable Table;
};

/// The index of the item of that `Name`.
template <class Item>
std::optional<size_t> IndexOfNamed(const std::vector<Item>& items, std::string_view name) {
    const auto found = std::ranges::find(items, name, &Item::Name);
    return found == items.end() ? std::nullopt : std::optional(static_cast<size_t>(found - items.begin()));
}

}  // namespace Engine
