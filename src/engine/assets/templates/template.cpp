/*
 * Parses the baked JSON strictly into a tree of nodes, once, and leaves each build to a new
 * builder that only reads those nodes.
 */
#include "engine/assets/templates/template.h"

#include "engine/assets/asset_type.h"
#include "engine/assets/templates/template_builder.h"

namespace Engine {
namespace {

const AssetType<Template> templateType;
const AssetType<SceneAsset> sceneAssetType;

}  // namespace

Template::Template(const AssetData& data) : _root(std::make_unique<TemplateNode>()) {
    Json tree = data.ReadJson();
    FieldContext context(Strictness::Strict);
    size_t count = 0;
    _root->Read(tree, count, context);
}

Template::~Template() = default;

SceneObject& Template::Build(SceneObject* parent) const {
    return TemplateBuilder(*_root, Strictness::Typed).Build(parent);
}

void Template::Check() const {
    // The same builder must do both steps, since the checks visit the components that its build
    // created.
    TemplateBuilder builder(*_root, Strictness::Strict);
    builder.Build(nullptr);
    builder.RunChecks();
}

}  // namespace Engine
