#pragma once

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Json;

/// A line of a file that a person wrote.
struct SourcePlace {
    SourcePlace() = default;
    SourcePlace(std::string_view file, int line);

    /// "assets/templates/well.yaml:12"
    std::string ToString() const { return std::string(File) + ":" + std::to_string(Line); }

    /// Kept once for all the places in a file, until the program ends.
    std::string_view File;
    int Line = 1;
};

/// A fault in a hand-written file. Its text reads "file:line: message".
class SourceError : public std::runtime_error {
public:
    SourceError(const SourcePlace& place, const std::string& message)
        : std::runtime_error(place.ToString() + ": " + message) {}
};

/// A YAML value that knows where it was written, so that a complaint about it can name the line.
///
///     const YamlNode figure = source.ReadYaml();
///     for (const YamlNode& bone : figure["bones"].Children) {
///         bone.AllowOnly({"at", "sprite"});
///         Add(bone.Key, bone["sprite"].AsText(), bone.Find("at"));
///     }
struct YamlNode {
    /// A `Plain` scalar was written without quotes and may stand for a number or a truth value; `Text` is only text.
    enum class Kind { Null, Plain, Text, List, Map };

    /// These throw `SourceError` for bad syntax and for a key that a map holds twice.
    static YamlNode Parse(std::string_view text, const std::string& file);
    static YamlNode Load(const std::filesystem::path& file);
    /// For generated trees: every node is said to come from `place`.
    static YamlNode FromJson(const Json& json, const SourcePlace& place);
    static YamlNode FromText(std::string text, const SourcePlace& place);

    Json ToJson() const;
    /// Hands the tree to a reader and gives its `FieldError` a line:
    /// `node.Read([&](const Json& json) { ReadJson(settings, json, Strictness::Strict); })`.
    void Read(const std::function<void(const Json&)>& read) const;

    bool IsNull() const { return Type == Kind::Null; }
    bool IsScalar() const { return Type == Kind::Plain || Type == Kind::Text; }
    bool IsList() const { return Type == Kind::List; }
    bool IsMap() const { return Type == Kind::Map; }

    /// These fail when the value is of another kind. Null counts as an empty list or map.
    const std::string& AsText() const;
    double AsNumber() const;
    bool AsBool() const;
    const std::vector<YamlNode>& AsList() const;
    const std::vector<YamlNode>& AsMap() const;

    /// A map's member, or null.
    const YamlNode* Find(std::string_view key) const;
    YamlNode* Find(std::string_view key);
    /// Fails when there is no such member.
    const YamlNode& operator[](std::string_view key) const;

    /// "Stages[2].Cost" has the steps "Stages", "[2]" and "Cost".
    static std::vector<std::string_view> SplitPath(std::string_view path);
    /// The member or item that one step names, or null.
    YamlNode* FindStep(std::string_view step);
    /// The deepest node that exists along a path.
    const YamlNode& FindNearest(std::string_view path) const;

    /// Adds or replaces a member, making this a map.
    YamlNode& Set(std::string_view key, YamlNode value);
    /// Appends an item, making this a list.
    YamlNode& Add(YamlNode item);
    void Remove(std::string_view key);

    /// Fails at the first member with another key.
    void AllowOnly(std::initializer_list<std::string_view> keys) const;
    [[noreturn]] void Fail(const std::string& message) const { throw SourceError(Place, message); }

    Kind Type = Kind::Null;
    /// Its key, if it is a member of a map.
    std::string Key;
    std::string Scalar;
    /// A list's items or a map's members, in the order in which they were written.
    std::vector<YamlNode> Children;
    SourcePlace Place;
};

}  // namespace Engine
