#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/data/fields.h"
#include "engine/math/vector.h"

namespace Engine {

class ComponentKind;

/// One object of a baked template.
struct TemplateNode {
    struct Part {
        /// "Type" or "Type#id".
        std::string Key;
        const ComponentKind* Kind = nullptr;
        bool IsEnabled = true;
        Json Values;
    };

    /// Takes its members out of `json`, and numbers the nodes from `count` on.
    void Read(Json& json, size_t& count, FieldContext& context);
    void Describe(Fields& fields);

    /// Follows the object part of a link; throws `std::runtime_error` when it leads nowhere.
    const TemplateNode& Follow(std::string_view path) const;

    std::string Name = "Object";
    std::string Tag;
    /// Without one it has its parent's.
    std::optional<int> Layer;
    bool IsActive = true;
    Vector3 Position;
    float Rotation = 0;
    Vector3 Scale = Vector3::Uniform(1);
    std::vector<Part> Parts;
    std::vector<TemplateNode> Children;

    const TemplateNode* Parent = nullptr;
    /// In depth-first order.
    size_t Index = 0;
};

}  // namespace Engine
