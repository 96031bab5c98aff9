/*
 * Builds a copy of a node tree in two passes. The first creates every object and component
 * depth-first and notes them in two flat lists; the second walks the nodes in the same order and
 * reads the fields, with the builder itself as the context through which links find their targets.
 * Running the checks is one more walk over those lists, so it needs a finished build.
 */
#include "engine/assets/templates/template_builder.h"

#include <fmt/format.h>

#include "engine/assets/content_check.h"
#include "engine/scene/component_type.h"

namespace Engine {

void* LinkCodec::Resolve(TypeId type, Cast cast, const Json& json, FieldContext& context) {
    std::string link;
    ReadJson(link, json, context);
    if (link.empty()) {
        return nullptr;
    }
    try {
        // Only a builder knows the objects around the field. With any other context a link that is
        // not empty fails.
        if (const auto* builder = dynamic_cast<const TemplateBuilder*>(&context)) {
            return builder->ResolveLink(link, type, cast);
        }
        throw std::runtime_error("only a template or a scene can hold a link");
    } catch (const std::runtime_error& error) {
        context.Fail(error.what());
        return nullptr;
    }
}

Json LinkCodec::Write(const void*, FieldContext&) {
    return {};
}

SceneObject& TemplateBuilder::Build(SceneObject* parent) {
    try {
        Create(_root, parent);
        VisitComponents(_root, [this](const TemplateNode::Part& part, Component& component) {
            ReadJson(component, part.Values, *this);
        });
    } catch (...) {
        // The root comes first in the list and the rest hang below it, so destroying it removes
        // the partial copy. The list is empty when creating the root itself threw.
        if (!_objects.empty()) {
            _objects.front().Object->DestroyNow();
        }
        throw;
    }
    return *_objects.front().Object;
}

void TemplateBuilder::RunChecks() {
    VisitComponents(_root, [this](const TemplateNode::Part&, const Owner& component) {
        try {
            ContentChecks::Run(TypeOf<Owner>(), &component);
        } catch (const FieldError& error) {
            // The path in the error starts at the component, so it is added as a step below the
            // path that leads there.
            const Step step(*this, error.Path);
            Fail(error.Message);
        }
    });
}

void TemplateBuilder::Create(const TemplateNode& node, SceneObject* parent) {
    SceneObject& object = SceneObject::CreateDormant(node.Name, parent);
    // This order must match the numbering in `TemplateNode::Read`, as objects are looked up by
    // `Index`. If the root has two parts, its first child gets 2 as its first component.
    _objects.push_back({&object, _components.size()});
    object.SetTag(node.Tag);
    object.SetLayer(node.Layer.value_or(object.GetLayer()));
    object.SetActive(node.IsActive);
    object.SetLocalPosition(node.Position);
    object.SetLocalRotation(node.Rotation);
    object.SetLocalScale(node.Scale);
    for (const TemplateNode::Part& part : node.Parts) {
        _components.push_back(&part.Kind->AddTo(object));
        _components.back()->SetEnabled(part.IsEnabled);
    }
    for (const TemplateNode& child : node.Children) {
        Create(child, &object);
    }
}

void TemplateBuilder::VisitComponents(const TemplateNode& node, const Visitor& visit) {
    // Links start from this node. The children overwrite it, so the node's own parts are visited
    // before them.
    _current = &node;
    for (size_t index = 0; index < node.Parts.size(); ++index) {
        VisitComponent(node.Parts[index], *_components[_objects[node.Index].FirstComponent + index], visit);
    }
    const Step listStep(*this, "children");
    for (size_t index = 0; index < node.Children.size(); ++index) {
        const Step step(*this, index);
        VisitComponents(node.Children[index], visit);
    }
}

void TemplateBuilder::VisitComponent(const TemplateNode::Part& part, Component& component, const Visitor& visit) {
    const Step listStep(*this, "components");
    const Step step(*this, part.Key);
    try {
        visit(part, component);
    } catch (const FieldError&) {
        // It passes unchanged; other exceptions are reported at the path of this component.
        throw;
    } catch (const std::exception& error) {
        Fail(error.what());
    }
}

void* TemplateBuilder::ResolveLink(std::string_view link, TypeId type, LinkCodec::Cast cast) const {
    const std::string_view path = link.substr(0, link.find(':'));
    // "door:Light#2" gives the path "door" and the key "Light#2". Without a colon the key is
    // empty: for "door" the start is min(4, 5) = 4, which `substr` still accepts, while 5 would
    // throw.
    const std::string_view key = link.substr(std::min(link.size(), path.size() + 1));
    const bool isUpward = path == "^";
    // "^" tries the parent and then each ancestor until one has the target, never the node itself.
    // Any other path names one node, and the loop ends after it.
    for (const TemplateNode* node = isUpward ? _current->Parent : &_current->Follow(path); node;
         node = isUpward ? node->Parent : nullptr) {
        if (void* target = FindTarget(*node, key, cast)) {
            return target;
        }
    }
    throw std::runtime_error(fmt::format("there is no {} at \"{}\"", type->Name, link));
}

void* TemplateBuilder::FindTarget(const TemplateNode& node, std::string_view key, LinkCodec::Cast cast) const {
    const Built& built = _objects[node.Index];
    for (size_t index = 0; index < node.Parts.size(); ++index) {
        // An empty key matches every part, so the first component that the cast accepts wins.
        if (key.empty() || node.Parts[index].Key == key) {
            if (void* target = cast ? cast(*_components[built.FirstComponent + index]) : built.Object) {
                return target;
            }
        }
    }
    // A plain link to an object also works when the object has no parts. With a key, one of the
    // parts must have matched.
    return cast || !key.empty() ? nullptr : built.Object;
}

}  // namespace Engine
