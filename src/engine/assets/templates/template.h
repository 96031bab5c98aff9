#pragma once

#include <memory>

#include "engine/assets/asset.h"
#include "engine/scene/blueprint.h"

namespace Engine {

struct AssetData;
struct TemplateNode;

/// A tree of objects from `assets/templates/`, parsed once and built as often as needed.
///
///     Instantiate(Asset<Template>("effects/spark"), {.Parent = &Object()});
class Template : public Blueprint {
public:
    explicit Template(const AssetData& data);
    ~Template() override;

    SceneObject& Build(SceneObject* parent) const override;

    /// For the bake: builds a dormant copy strictly and runs the `ContentCheck`s. The path of a `FieldError` leads
    /// through the baked tree.
    void Check() const;

private:
    std::unique_ptr<TemplateNode> _root;
};

/// A tree from `assets/scenes/`, or one that an importer made.
class SceneAsset final : public Template {
public:
    using Template::Template;
};

}  // namespace Engine
