/*
 * Turns an object's YAML into an ExpandedObject in which its templates, their bases and its nested
 * children are written out. Expander loads the template and scene files once; each Expand call
 * runs an Expansion over them. Make builds an object from its template and then applies the
 * object's own keys as a change. Changes and arguments are remembered on each object that has a
 * template, because a parameter set later means building it anew and replaying the changes.
 */
#include "tools/bake/templates/expander.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <mutex>

#include "engine/data/hash.h"
#include "tools/bake/templates/parameters.h"

namespace Bake {
namespace {

using namespace std::string_view_literals;

// Lower-case keys listed here or in StructureKeys have a fixed meaning, and any other lower-case
// key is taken for a parameter. A new key of objects must therefore be added to one of the lists.
constexpr std::array PropertyKeys = {"name"sv, "tag"sv, "layer"sv, "active"sv, "at"sv, "rotation"sv, "scale"sv};
constexpr std::array StructureKeys = {"use"sv, "base"sv, "children"sv, "set"sv, "params"sv, "abstract"sv};

bool IsPropertyKey(std::string_view key) {
    return std::ranges::count(PropertyKeys, key) > 0;
}

bool IsRemoval(const YamlNode& node) {
    return node.IsScalar() && node.Scalar == "remove";
}

const YamlNode* FindUse(const YamlNode& object) {
    // Both keys name a template and are treated alike from here on; "use" wins when both are
    // given.
    const YamlNode* use = object.Find("use");
    return use ? use : object.Find("base");
}

/// A map of one member.
YamlNode Wrap(std::string_view key, YamlNode value) {
    YamlNode map{.Place = value.Place};
    map.Set(key, std::move(value));
    return map;
}

/// A map that names another type than the inherited one shares no fields with it.
bool CanMerge(const YamlNode& target, const YamlNode& change) {
    const YamlNode* oldType = target.Find("$type");
    const YamlNode* newType = change.Find("$type");
    // A type missing on either side counts as a match, so a change need not repeat the inherited
    // type.
    return target.IsMap() && change.IsMap() && (!oldType || !newType || oldType->Scalar == newType->Scalar);
}

// Maps are merged member by member; anything else, lists included, is replaced as a whole. {A: 1,
// B: [1, 2]} changed by {B: [3]} becomes {A: 1, B: [3]}.
void Merge(YamlNode& target, const YamlNode& change) {
    if (!CanMerge(target, change)) {
        // The target keeps its own key, since that of the change may be a whole path such as
        // "Obstacle.Stages[1].Time".
        std::string key = std::move(target.Key);
        target = change;
        target.Key = std::move(key);
        return;
    }
    for (const YamlNode& member : change.Children) {
        YamlNode* inherited = target.Find(member.Key);
        Merge(inherited ? *inherited : target.Set(member.Key, {}), member);
    }
}

/// Follows a key such as "Obstacle.Stages[1].Time", adding the members that are missing.
YamlNode& Reach(YamlNode& root, const YamlNode& change) {
    YamlNode* node = &root;
    for (const std::string_view step : YamlNode::SplitPath(change.Key)) {
        YamlNode* next = node->FindStep(step);
        // Only members of maps can be added, and a null node may become a map. A list index must
        // already exist.
        if (!next && (step.starts_with('[') || !(node->IsMap() || node->IsNull()))) {
            change.Fail("\"" + change.Key + "\" leads nowhere: there is no " + std::string(step));
        }
        node = next ? next : &node->Set(step, {.Place = change.Place});
    }
    return *node;
}

void ChangeComponent(YamlNode& components, const YamlNode& change) {
    const std::string component = change.Key.substr(0, change.Key.find_first_of(".["));
    const bool isWhole = component == change.Key;
    // Only a whole key with a value may add a component. "Text.Size: 30" or "Text: remove" needs a
    // Text that is already there.
    if ((!isWhole || IsRemoval(change)) && !components.Find(component)) {
        change.Fail("the object has no " + component + " to change");
    }
    if (isWhole && IsRemoval(change)) {
        components.Remove(change.Key);
        return;
    }
    YamlNode& target = Reach(components, change);
    // Reach has already added the component if it was missing. Merging a whole component written
    // without a value would replace the inherited fields with null.
    if (!isWhole || !change.AsMap().empty()) {
        Merge(target, change);
    }
}

auto FindChild(auto& object, std::string_view name) {
    return std::ranges::find(object.Children, name, &ExpandedObject::GetName);
}

using Route = std::vector<std::string>;

// Searches depth first, below matches too. The route is shared by all levels of the recursion, so
// each push is matched by a pop, and a match is stored as a copy.
void CollectRoutes(const ExpandedObject& object, std::string_view name, Route& route, std::vector<Route>& found) {
    for (const ExpandedObject& child : object.Children) {
        route.push_back(child.GetName());
        if (route.back() == name) {
            found.push_back(route);
        }
        CollectRoutes(child, name, route, found);
        route.pop_back();
    }
}

/// The names that lead to the child of that name, or else to the only descendant.
Route FindRoute(const ExpandedObject& object, const std::string& name, const YamlNode& user) {
    // A direct child wins even if deeper objects share its name; without one, the name must be
    // unique among the descendants.
    if (FindChild(object, name) != object.Children.end()) {
        return {name};
    }
    Route route;
    std::vector<Route> found;
    CollectRoutes(object, name, route, found);
    if (found.size() != 1) {
        user.Fail((found.empty() ? "there is no object named \"" : "several objects are named \"") + name + "\"");
    }
    return found.front();
}

/// One call of `Expander::Expand`.
class Expansion {
public:
    explicit Expansion(const std::map<std::string, YamlNode>& files) : _files(files) {}

    ExpandedObject Make(const YamlNode& source) {
        ExpandedObject object{.Properties = {.Place = source.Place}};
        if (const YamlNode* use = FindUse(source)) {
            object.Use = *use;
        }
        // An object with a template has to be built even if it sets no parameter, hence the last
        // argument.
        Change(object, source, !object.Use.IsNull());
        return object;
    }

private:
    // The order matters: arguments are gathered first, the object is remade with them, and only
    // then is this change applied and recorded. Recorded earlier, it would be replayed by Remake
    // and applied a second time, which would add the children of a list twice.
    void Change(ExpandedObject& object, const YamlNode& change, bool mustRemake = false) {
        for (const YamlNode& member : change.AsMap()) {
            if (IsParameterKey(member.Key)) {
                // A later value replaces an earlier one, so whoever changes the object last
                // decides the parameter.
                object.Arguments.Set(member.Key, member);
                mustRemake = true;
            }
        }
        if (mustRemake) {
            Remake(object);
        }
        Apply(object, change);
        if (!object.Use.IsNull()) {
            object.Changes.push_back(change);
        }
    }

    void Remake(ExpandedObject& object) {
        if (object.Use.IsNull()) {
            // Without a template, Remake is reached only after Change has stored an argument, so
            // there is a first one to report.
            const YamlNode& argument = object.Arguments.Children.front();
            argument.Fail("\"" + argument.Key + "\" is neither a key of objects nor a parameter of the template");
        }
        ExpandedObject made = MakeTemplate(object.Use, object.Arguments);
        // Only the results are taken over. Use, Arguments and Changes stay those of this object,
        // not those the template has for its own base.
        object.Properties = std::move(made.Properties);
        object.Components = std::move(made.Components);
        object.Children = std::move(made.Children);
        for (const YamlNode& change : object.Changes) {
            Apply(object, change);
        }
    }

    ExpandedObject MakeTemplate(const YamlNode& use, const YamlNode& arguments) {
        const std::string& key = use.AsText();
        const auto file = _files.find(key);
        if (file == _files.end()) {
            use.Fail("there is no template \"" + key + "\"");
        }
        // Holds the templates being built around this one. If A uses B and B uses A, the second A
        // is found here instead of recursing without end.
        if (std::ranges::count(_open, key) > 0) {
            use.Fail("the template \"" + key + "\" contains itself");
        }
        _open.push_back(key);
        ExpandedObject object = Make(Bind(file->second, arguments));
        _open.pop_back();
        // A template without a name of its own is called after the last part of its key, "Button"
        // for "ui/Button", even if its base has a name. The user's changes come later and can
        // still rename it.
        if (!file->second.Find("name")) {
            object.Properties.Set("name", YamlNode::FromText(key.substr(key.rfind('/') + 1), use.Place));
        }
        return object;
    }

    /// The arguments that a template does not declare go on to its base.
    static YamlNode Bind(YamlNode source, const YamlNode& arguments) {
        // The source is a copy, since the loaded file serves other uses too. "abstract" and,
        // through Parameters, "params" are taken out because Apply refuses them.
        source.Remove("abstract");
        Parameters parameters(source);
        std::vector<YamlNode> forBase = arguments.Children;
        std::erase_if(forBase, [&](const YamlNode& argument) { return parameters.TrySet(argument); });
        parameters.SubstituteIn(source);
        // Added after the substitution, so that a "$" in a passed-on value is not read as a
        // parameter of this template. Make then finds these as arguments for the base; if there is
        // no base, Remake reports them.
        for (const YamlNode& argument : forBase) {
            source.Set(argument.Key, argument);
        }
        return source;
    }

    // Passes over "use", "base" and parameters without complaint, because Make and Change have
    // dealt with them.
    void Apply(ExpandedObject& object, const YamlNode& change) {
        for (const YamlNode& member : change.Children) {
            if (IsPropertyKey(member.Key)) {
                object.Properties.Set(member.Key, member);
            } else if (member.Key == "children") {
                ChangeChildren(object, member);
            } else if (member.Key == "params" || member.Key == "abstract") {
                member.Fail("\"" + member.Key + "\" belongs at the top of a file");
            } else if (!std::islower(static_cast<unsigned char>(member.Key[0]))) {
                ChangeComponent(object.Components, member);
            }
        }
        // Paths come last, wherever "set" is written, so that they can reach children and
        // components added by the same change.
        if (const YamlNode* set = change.Find("set")) {
            for (const YamlNode& entry : set->AsMap()) {
                ChangeByPath(object, entry);
            }
        }
    }

    void ChangeChildren(ExpandedObject& object, const YamlNode& children) {
        // A list adds new children, while a map addresses them by name.
        if (children.IsList()) {
            for (const YamlNode& child : children.Children) {
                object.Children.push_back(Make(child));
            }
            return;
        }
        for (const YamlNode& child : children.AsMap()) {
            ChangeChild(object, child);
        }
    }

    // A missing child is added. An existing one is removed, replaced in its position if the change
    // names a template, or else changed in place. If several children share the name, the first is
    // meant.
    void ChangeChild(ExpandedObject& object, const YamlNode& change) {
        const auto child = FindChild(object, change.Key);
        const bool exists = child != object.Children.end();
        if (IsRemoval(change)) {
            if (!exists) {
                change.Fail("there is no child \"" + change.Key + "\" to remove");
            }
            object.Children.erase(child);
        } else if (!exists) {
            object.Children.push_back(MakeNamed(change));
        } else if (FindUse(change)) {
            *child = MakeNamed(change);
        } else {
            Change(*child, change);
        }
    }

    ExpandedObject MakeNamed(YamlNode source) {
        if (source.Key.find_first_of("./:") != std::string::npos) {
            source.Fail("\"" + source.Key + "\" cannot name a child; changes by path go under \"set\"");
        }
        // The key serves as the name unless the child states another.
        if (!source.Find("name")) {
            source.Set("name", YamlNode::FromText(source.Key, source.Place));
        }
        return Make(source);
    }

    /// Rewrites "Panel/Title.Text.Size: 30" as nested `children`, so that each object on the way sees the change.
    void ChangeByPath(ExpandedObject& object, const YamlNode& entry) {
        // "Panel/Title.Text.Size: 30" is resolved one name at a time. Here it becomes children:
        // Panel: set: "Title.Text.Size: 30". Applying that to Panel comes back here and gives
        // children: Title: "Text.Size: 30", which ChangeComponent carries out. A slash after the
        // first dot is not seen as a separator.
        const size_t dot = entry.Key.find('.');
        const std::string path = entry.Key.substr(0, dot);
        const size_t slash = path.find('/');
        const Route route = FindRoute(object, path.substr(0, slash), entry);

        YamlNode change = entry;
        if (slash != path.npos) {
            change = Wrap("set", Wrap(entry.Key.substr(slash + 1), entry));
        } else if (dot != path.npos) {
            change = Wrap(entry.Key.substr(dot + 1), entry);
        }
        // Wrapped from the innermost name outwards, so the route A, B ends as children: A:
        // children: B.
        for (auto name = route.rbegin(); name != route.rend(); ++name) {
            change = Wrap("children", Wrap(*name, std::move(change)));
        }
        Apply(object, change);
    }

    const std::map<std::string, YamlNode>& _files;
    std::vector<std::string> _open;
};

}  // namespace

bool IsParameterKey(std::string_view key) {
    return !key.empty() && std::islower(static_cast<unsigned char>(key[0])) && !IsPropertyKey(key) &&
           std::ranges::count(StructureKeys, key) == 0;
}

std::string ExpandedObject::GetName() const {
    const YamlNode* name = Properties.Find("name");
    return name ? name->AsText() : "Object";
}

Expander::Expander(Baking& baking) {
    // The callbacks below may run at the same time, so the map is filled under a lock; parsing
    // stays outside it.
    std::mutex mutex;
    for (const auto& [folder, prefix] : {std::pair("templates"sv, ""sv), std::pair("scenes"sv, ScenePrefix)}) {
        const std::vector<Source> sources = baking.GetSources(folder, ".yaml");
        for (const Source& source : sources) {
            // Each hash includes the one before, so the result depends on every key, text and
            // their order. It is computed before the ForEach, whose order may vary.
            _fingerprint = Engine::Sha256(_fingerprint + std::string(prefix) + source.Key + "\n" + source.Text);
        }
        baking.ForEach(sources, [&](const Source& source) {
            YamlNode file = source.ReadYaml();
            const std::scoped_lock lock(mutex);
            _files[std::string(prefix) + source.Key] = std::move(file);
        });
    }
}

bool Expander::IsConcrete(const std::string& key) const {
    const auto file = _files.find(key);
    return file != _files.end() && !(file->second.Find("abstract") && file->second["abstract"].AsBool());
}

ExpandedObject Expander::Expand(const YamlNode& object) const {
    // A new Expansion for each call keeps the list of open templates apart between threads; the
    // files are only read.
    return Expansion(_files).Make(object);
}

}  // namespace Bake
