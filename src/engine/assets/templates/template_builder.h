#pragma once

#include <functional>

#include "engine/assets/templates/link.h"
#include "engine/assets/templates/template_node.h"

namespace Engine {

/// Builds one copy of a template. All objects and components exist before the first field is read, so links may point
/// anywhere.
class TemplateBuilder final : public FieldContext {
public:
    TemplateBuilder(const TemplateNode& root, Strictness strictness) : FieldContext(strictness), _root(root) {}

    /// Throws `FieldError`, and then leaves nothing behind.
    SceneObject& Build(SceneObject* parent);
    void RunChecks();

    /// For a field of the component that is being read.
    void* ResolveLink(std::string_view link, TypeId type, LinkCodec::Cast cast) const;

private:
    struct Built {
        SceneObject* Object;
        /// Where its components begin in `_components`.
        size_t FirstComponent;
    };
    using Visitor = std::function<void(const TemplateNode::Part&, Component&)>;

    void Create(const TemplateNode& node, SceneObject* parent);
    void VisitComponents(const TemplateNode& node, const Visitor& visit);
    void VisitComponent(const TemplateNode::Part& part, Component& component, const Visitor& visit);
    void* FindTarget(const TemplateNode& node, std::string_view key, LinkCodec::Cast cast) const;

    const TemplateNode& _root;
    const TemplateNode* _current = nullptr;
    std::vector<Built> _objects;
    std::vector<Component*> _components;
};

}  // namespace Engine
