/*
 * Turns YAML text into a tree of nodes that know their file and line, and converts such trees to
 * and from JSON. Parser events feed a builder with a stack of open lists and maps: a finished node
 * goes into the one on top, or becomes the root when none is open. Scalars keep their text until a
 * caller asks for a number, a bool or JSON. Errors found later, even by code that reads the JSON,
 * are led back to a node and so to its place in the source.
 */
#include "engine/assets/yaml.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <sstream>

#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/parser.h>

#include "engine/data/field_context.h"
#include "engine/data/files.h"
#include "engine/data/json.h"

namespace Engine {
namespace {

using YamlKind = YamlNode::Kind;

class YamlTreeBuilder final : public YAML::EventHandler {
public:
    explicit YamlTreeBuilder(const SourcePlace& file) : Root{.Place = file}, _file(file) {}

    YamlNode Root;

private:
    struct OpenNode {
        YamlNode Node;
        YAML::anchor_t Anchor;
        /// In a map: the key whose value comes next.
        std::optional<YamlNode> Key;
    };

    void OnDocumentStart(const YAML::Mark&) override {}
    void OnDocumentEnd() override {}
    void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override { Finish(Make(YamlKind::Null, mark), anchor); }
    void OnSequenceEnd() override { Close(); }
    void OnMapEnd() override { Close(); }

    void OnAlias(const YAML::Mark& mark, YAML::anchor_t anchor) override {
        // An anchor is stored only once its node is finished, so in "&a [*a]" the alias finds
        // nothing yet.
        if (!_anchors.contains(anchor)) {
            Make(YamlKind::Null, mark).Fail("a value cannot contain itself");
        }
        // An alias adds a full copy of the anchored value, not a reference to it.
        Finish(_anchors[anchor], YAML::NullAnchor);
    }

    void OnScalar(const YAML::Mark& mark, const std::string& tag, YAML::anchor_t anchor,
                  const std::string& value) override {
        // yaml-cpp passes the tag "?" for an unquoted scalar without a tag. A quoted "5" is
        // therefore a text and stays one in JSON.
        YamlNode node = Make(tag == "?" ? YamlKind::Plain : YamlKind::Text, mark);
        node.Scalar = value;
        Finish(std::move(node), anchor);
    }

    void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                         YAML::EmitterStyle::value) override {
        _open.push_back({Make(YamlKind::List, mark), anchor});
    }

    void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                    YAML::EmitterStyle::value) override {
        _open.push_back({Make(YamlKind::Map, mark), anchor});
    }

    YamlNode Make(YamlKind kind, const YAML::Mark& mark) const {
        YamlNode node{.Type = kind, .Place = _file};
        // yaml-cpp counts lines from 0.
        node.Place.Line = mark.line + 1;
        return node;
    }

    void Close() {
        OpenNode closed = std::move(_open.back());
        // Popped before finishing, because the closed node belongs to the container that is then
        // on top.
        _open.pop_back();
        Finish(std::move(closed.Node), closed.Anchor);
    }

    void Finish(YamlNode node, YAML::anchor_t anchor) {
        if (anchor != YAML::NullAnchor) {
            // Copied here, since the node is moved into its parent below.
            _anchors[anchor] = node;
        }
        if (_open.empty()) {
            Root = std::move(node);
        } else if (_open.back().Node.IsList()) {
            _open.back().Node.Add(std::move(node));
        } else {
            AddToMap(_open.back(), std::move(node));
        }
    }

    static void AddToMap(OpenNode& map, YamlNode node) {
        // A map's nodes arrive in turn as key and value. Without a waiting key this node is one;
        // it must be a scalar, and a duplicate fails here, at the line of the second key.
        if (!map.Key) {
            if (map.Node.Find(node.AsText())) {
                node.Fail("\"" + node.Scalar + "\" is given twice");
            }
            map.Key = std::move(node);
            return;
        }
        node.Key = std::move(map.Key->Scalar);
        // A member is placed at its key, so a value that begins on a later line is still reported
        // where its name stands.
        node.Place = map.Key->Place;
        map.Node.Children.push_back(std::move(node));
        map.Key.reset();
    }

    SourcePlace _file;
    std::vector<OpenNode> _open;
    std::map<YAML::anchor_t, YamlNode> _anchors;
};

/// "007" and "nan" stay texts.
template <class Number>
std::optional<Number> ParseYamlNumber(std::string_view text) {
    // The bool counts as 0 or 1, so this skips one leading minus.
    const std::string_view digits = text.substr(text.starts_with('-'));
    const auto isDigit = [&](size_t at) { return at < digits.size() && digits[at] >= '0' && digits[at] <= '9'; };
    // A digit or a dot must come first, which keeps out "nan" and "inf", since `from_chars` would
    // accept them for a double. A zero before another digit is refused too: "0.5" is a number,
    // "007" is not.
    if (!(isDigit(0) || digits.starts_with('.')) || (digits.starts_with('0') && isDigit(1))) {
        return std::nullopt;
    }
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be used up, so "5px" is no number, nor is a value out of range.
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

Json PlainYamlToJson(const std::string& text) {
    if (text == "true" || text == "false") {
        return Json(text == "true");
    }
    // Integers are tried first to keep them exact. "1.5" stops at the dot and becomes a double, as
    // does an integer too large for 64 bits.
    if (const auto integer = ParseYamlNumber<std::int64_t>(text)) {
        return Json(*integer);
    }
    const auto number = ParseYamlNumber<double>(text);
    return number ? Json(*number) : Json(text);
}

}  // namespace

SourcePlace::SourcePlace(std::string_view file, int line) : Line(line) {
    static std::mutex mutex;
    static std::set<std::string, std::less<>> files;
    // Places may be made on several threads, and they share this set. Its elements never move, so
    // a stored name keeps its address while others are added.
    const std::scoped_lock lock(mutex);
    File = *files.emplace(file).first;
}

YamlNode YamlNode::Parse(std::string_view text, const std::string& file) {
    std::istringstream stream{std::string(text)};
    YamlTreeBuilder builder({file, 1});
    try {
        YAML::Parser(stream).HandleNextDocument(builder);
    } catch (const YAML::Exception& error) {
        throw SourceError({file, error.mark.line + 1}, error.msg);
    }
    return std::move(builder.Root);
}

YamlNode YamlNode::Load(const std::filesystem::path& file) {
    return Parse(ReadFile(file), file.string());
}

YamlNode YamlNode::FromText(std::string text, const SourcePlace& place) {
    return {.Type = Kind::Text, .Scalar = std::move(text), .Place = place};
}

YamlNode YamlNode::FromJson(const Json& json, const SourcePlace& place) {
    YamlNode node{.Place = place};
    if (json.IsArray()) {
        // Set here as well as in `Add`, because an empty array has no item that would set it. The
        // same holds for an empty object below.
        node.Type = Kind::List;
        for (const Json& item : json.Items()) {
            node.Add(FromJson(item, place));
        }
    } else if (json.IsObject()) {
        node.Type = Kind::Map;
        for (const auto& [key, value] : json.Members()) {
            node.Set(key, FromJson(value, place));
        }
    } else if (!json.IsNull()) {
        // Strings become `Text`, so that "5" does not turn into a number on the way back; numbers
        // and bools become `Plain` and are parsed again.
        node.Type = json.IsString() ? Kind::Text : Kind::Plain;
        node.Scalar = json.ToText();
    }
    return node;
}

Json YamlNode::ToJson() const {
    if (IsScalar()) {
        return Type == Kind::Plain ? PlainYamlToJson(Scalar) : Json(Scalar);
    }
    Json json = IsNull() ? Json() : IsList() ? Json::Array() : Json::Object();
    for (const YamlNode& child : Children) {
        if (IsList()) {
            json.Add(child.ToJson());
        } else {
            // Appended without a search for the key, since the parser and `Set` already keep keys
            // from occurring twice.
            json.EditMembers().push_back({child.Key, child.ToJson()});
        }
    }
    return json;
}

void YamlNode::Read(const std::function<void(const Json&)>& read) const {
    try {
        read(ToJson());
    } catch (const FieldError& error) {
        // The JSON has the same shape as this tree, so the path of the error also leads through
        // the nodes.
        FindNearest(error.Path).Fail(error.what());
    }
}

const std::string& YamlNode::AsText() const {
    if (!IsScalar()) {
        Fail("a text is expected here");
    }
    return Scalar;
}

double YamlNode::AsNumber() const {
    // The kind is not looked at, so a quoted number counts as well.
    const auto number = ParseYamlNumber<double>(Scalar);
    if (!number) {
        Fail("a number is expected here");
    }
    return *number;
}

bool YamlNode::AsBool() const {
    if (Scalar != "true" && Scalar != "false") {
        Fail("true or false is expected here");
    }
    return Scalar == "true";
}

const std::vector<YamlNode>& YamlNode::AsList() const {
    // Null passes as an empty list, so a key with nothing after it is allowed.
    if (!IsList() && !IsNull()) {
        Fail("a list is expected here");
    }
    return Children;
}

const std::vector<YamlNode>& YamlNode::AsMap() const {
    if (!IsMap() && !IsNull()) {
        Fail("a map is expected here");
    }
    return Children;
}

const YamlNode* YamlNode::Find(std::string_view key) const {
    // The end of the children also stands for "not a map", so one comparison covers both cases.
    const auto found = IsMap() ? std::ranges::find(Children, key, &YamlNode::Key) : Children.end();
    return found == Children.end() ? nullptr : &*found;
}

YamlNode* YamlNode::Find(std::string_view key) {
    return const_cast<YamlNode*>(std::as_const(*this).Find(key));
}

const YamlNode& YamlNode::operator[](std::string_view key) const {
    const YamlNode* member = Find(key);
    if (!member) {
        Fail("\"" + std::string(key) + "\" is missing");
    }
    return *member;
}

std::vector<std::string_view> YamlNode::SplitPath(std::string_view path) {
    std::vector<std::string_view> steps;
    while (!path.empty()) {
        path.remove_prefix(path.starts_with('.'));
        // "a.b[2].c" gives "a", "b", "[2]" and "c". Searching from 1 keeps a step that begins with
        // a bracket from ending at once.
        steps.push_back(path.substr(0, path.find_first_of(".[", 1)));
        path.remove_prefix(steps.back().size());
    }
    return steps;
}

YamlNode* YamlNode::FindStep(std::string_view step) {
    if (!step.starts_with('[')) {
        return Find(step);
    }
    // "[2]" loses its brackets and gives 2. A negative or malformed index gives nothing, and one
    // past the end finds no node.
    const auto index = ParseYamlNumber<size_t>(step.substr(1, step.size() - 2));
    return IsList() && index && *index < Children.size() ? &Children[*index] : nullptr;
}

const YamlNode& YamlNode::FindNearest(std::string_view path) const {
    // The cast is needed because `FindStep` is not const; nothing is changed here.
    auto* node = const_cast<YamlNode*>(this);
    for (const std::string_view step : SplitPath(path)) {
        YamlNode* next = node->FindStep(step);
        // A missing field has no node of its own, so the search ends at the deepest node that
        // exists, such as the map that lacks it.
        if (!next) {
            break;
        }
        node = next;
    }
    return *node;
}

YamlNode& YamlNode::Set(std::string_view key, YamlNode value) {
    // This must come before the search, as `Find` looks only into maps.
    Type = Kind::Map;
    value.Key = key;
    YamlNode* member = Find(value.Key);
    // An existing member is replaced in its position, so the order of keys stays. The reference is
    // valid only until the children next change.
    return member ? *member = std::move(value) : Children.emplace_back(std::move(value));
}

YamlNode& YamlNode::Add(YamlNode item) {
    Type = Kind::List;
    // A node that was a member of a map would otherwise bring its old key into the list.
    item.Key.clear();
    return Children.emplace_back(std::move(item));
}

void YamlNode::Remove(std::string_view key) {
    if (const YamlNode* member = Find(key)) {
        // The distance from the first child is the index. Later members move up, and a missing key
        // is ignored.
        Children.erase(Children.begin() + (member - Children.data()));
    }
}

void YamlNode::AllowOnly(std::initializer_list<std::string_view> keys) const {
    // Null counts as a map without members and passes; a list or a scalar fails.
    for (const YamlNode& member : AsMap()) {
        if (std::ranges::count(keys, member.Key) == 0) {
            member.Fail("unknown key \"" + member.Key + "\"");
        }
    }
}

}  // namespace Engine
