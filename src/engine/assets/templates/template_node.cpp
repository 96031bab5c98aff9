/*
 * Turns baked JSON into nodes numbered depth-first, and follows the paths of links through them.
 * Each node points to its parent, so the nodes must stay where they are once their children have
 * been read. A path first searches outwards from its start for a name, and from then on only
 * downwards.
 */
#include "engine/assets/templates/template_node.h"

#include <fmt/format.h>

#include "engine/math/codecs.h"
#include "engine/scene/component_type.h"

namespace Engine {
namespace {

constexpr int LayerCount = 32;

// Moves the member out and removes it, so that a later read of the object does not meet it. A
// missing member gives null.
Json TakeMember(Json& object, std::string_view key) {
    Json* member = object.Find(key);
    Json taken = member ? std::move(*member) : Json();
    object.Remove(key);
    return taken;
}

TemplateNode::Part ReadPart(JsonMember& member, FieldContext& context) {
    const FieldContext::Step step(context, member.Key);
    // "Light#2" is looked up as "Light". Without a "#" the whole key is the type.
    TemplateNode::Part part{member.Key, ComponentKind::Find(member.Key.substr(0, member.Key.find('#')))};
    if (!part.Kind) {
        context.Fail("unknown component type");
    }
    ReadJson(part.IsEnabled, TakeMember(member.Value, "enabled"), context);
    part.Values = std::move(member.Value);
    return part;
}

using NodeList = std::vector<const TemplateNode*>;

void CollectNamed(const TemplateNode& parent, std::string_view name, bool isDeep, NodeList& found) {
    for (const TemplateNode& child : parent.Children) {
        if (child.Name == name) {
            found.push_back(&child);
        }
        // The descent goes on below a match too, so that a second object of that name is noticed
        // however deep it lies.
        if (isDeep) {
            CollectNamed(child, name, true, found);
        }
    }
}

/// The child of that name, or else the descendant.
const TemplateNode* FindBelow(const TemplateNode& parent, std::string_view name) {
    NodeList found;
    // A direct child wins over deeper objects of the same name. Only when there is none are all
    // descendants searched, and two matches within one search are an error, not a choice by order.
    CollectNamed(parent, name, false, found);
    if (found.empty()) {
        CollectNamed(parent, name, true, found);
    }
    if (found.size() > 1) {
        throw std::runtime_error(fmt::format("several objects under \"{}\" are named \"{}\"", parent.Name, name));
    }
    return found.empty() ? nullptr : found.front();
}

const TemplateNode* FindNearestNode(const TemplateNode& start, std::string_view name) {
    // Each round widens the search to the next ancestor: first what lies below it, then the
    // ancestor itself. An ambiguous name throws at once, even if an outer scope has a single
    // match.
    for (const TemplateNode* scope = &start; scope; scope = scope->Parent) {
        if (const TemplateNode* below = FindBelow(*scope, name)) {
            return below;
        }
        if (scope->Name == name) {
            return scope;
        }
    }
    return nullptr;
}

}  // namespace

void TemplateNode::Read(Json& json, size_t& count, FieldContext& context) {
    // The number is taken before the children take theirs, so a parent comes before its whole
    // subtree.
    Index = count++;
    // Both lists are taken out first because `Describe` does not know them; the read below sees
    // only the plain fields.
    Json components = TakeMember(json, "components");
    Json children = TakeMember(json, "children");
    ReadJson(*this, json, context);
    if (Layer && (*Layer < 0 || *Layer >= LayerCount)) {
        const FieldContext::Step step(context, "layer");
        context.Fail(fmt::format("a layer lies from 0 to {}", LayerCount - 1));
    }
    for (JsonMember& member : components.EditMembers()) {
        const FieldContext::Step step(context, "components");
        Parts.push_back(ReadPart(member, context));
    }
    const FieldContext::Step listStep(context, "children");
    // The list gets its full size before any child is read. Growing it later would move the
    // children, and the `Parent` pointers of the grandchildren would dangle.
    Children.resize(children.Size());
    for (size_t index = 0; index < Children.size(); ++index) {
        const FieldContext::Step step(context, index);
        Children[index].Parent = this;
        Children[index].Read(children.EditItems()[index], count, context);
    }
}

void TemplateNode::Describe(Fields& fields) {
    fields("name", Name);
    fields("tag", Tag);
    fields("layer", Layer);
    fields("active", IsActive);
    fields("at", Position);
    fields("rotation", Rotation);
    fields("scale", Scale);
}

const TemplateNode& TemplateNode::Follow(std::string_view path) const {
    const TemplateNode* node = this;
    for (size_t start = 0; start < path.size();) {
        // In "../lamp" the steps are ".." at 0 and "lamp" at 3. For the last step `find` gives
        // npos, and the oversized length is cut to the rest of the path. An empty path skips the
        // loop and means this node.
        const std::string_view step = path.substr(start, path.find('/', start) - start);
        if (step == "..") {
            // Above the root this becomes null, which fails below.
            node = node->Parent;
        } else if (step != ".") {
            // Only a name at the very start searches outwards. In "../lamp" the name starts at 3,
            // so it must lie below the parent.
            node = start == 0 ? FindNearestNode(*node, step) : FindBelow(*node, step);
        }
        if (!node) {
            throw std::runtime_error(fmt::format("there is no object \"{}\"", path));
        }
        start += step.size() + 1;
    }
    return *node;
}

}  // namespace Engine
