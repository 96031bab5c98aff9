#pragma once

#include <compare>

#include "core/prelude.h"
#include "level/vocabulary/resource_type.h"

namespace Game {

/// An amount of one kind of resource. Data writes it as "3 Wood".
struct ResourceStack {
    int ResourceCount = 1;
    EResourceType ResourceType = EResourceType::Food;

    static std::optional<ResourceStack> TryParse(std::string_view text);
    void Describe(Fields& fields);

    /// Takes away a stack of the same kind, but never goes below 0.
    void RemoveResource(const ResourceStack& other);

    ResourceStack operator*(int factor) const { return {ResourceCount * factor, ResourceType}; }
    bool operator==(const ResourceStack&) const = default;
    /// Stacks of different kinds are neither greater, smaller nor equal.
    std::partial_ordering operator<=>(const ResourceStack& other) const;

    /// The count and the kind's initial: "5w".
    std::string ToString() const;
};

using ResourceStacks = std::vector<ResourceStack>;

/// What an interaction hands a worker to carry home.
struct DropResources {
    Game::ResourceStacks ResourceStacks;
    bool AdditionalResources = false;
    int Multiplier = 1;
    bool IsDropEffect = true;
};

namespace ResourceDescription {

/// Kinds that do not go into the level's stock like the others.
constexpr bool IsMetaResource(EResourceType type) {
    return type == EResourceType::HardGem || type == EResourceType::Time || type == EResourceType::EnergyDrink;
}

constexpr bool IsCustomPipelineResource(EResourceType type) {
    return type == EResourceType::Flour;
}

}  // namespace ResourceDescription

}  // namespace Game
