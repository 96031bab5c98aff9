/*
 * Builds a `StateTable` from the maps `parameters` and `states`; a map that is absent leaves its
 * list empty. Parameters come first, because conditions, `speed` and `by` name them in the file
 * but hold their index in the table. Clip names are checked against the figure here, so a misspelt
 * one is blamed on its node instead of surfacing during play.
 */
#include "engine/animation/format/state_table_reader.h"

#include "engine/animation/format/scalar_words.h"

namespace Engine {

namespace {

StateTable::Parameter ReadTableParameter(const YamlNode& node) {
    const std::string& text = node.AsText();
    // "true" starts at 1, "false" and "trigger" at 0, and only "trigger" sets the flag that makes
    // states one-shot. Other text has to be a number.
    if (text == "trigger" || text == "true" || text == "false") {
        return {node.Key, text == "true" ? 1.0f : 0.0f, text == "trigger"};
    }
    return {node.Key, static_cast<float>(node.AsNumber())};
}

size_t RequireParameter(const StateTable& table, const YamlNode& node, const std::string& name) {
    const std::optional<size_t> index = IndexOfNamed(table.Parameters, name);
    if (!index) {
        node.Fail("no parameter '" + name + "'");
    }
    // Relies on `Fail` not returning, since an empty index must not be read.
    return *index;
}

StateTable::Condition ReadCondition(const StateTable& table, const YamlNode& node) {
    using Test = StateTable::Condition::Test;
    static const std::map<std::string, Test> tests{{">", Test::Above}, {"<", Test::Below}, {"=", Test::Equal}};
    const std::vector<std::string> words = SplitIntoWords(node);
    // A lone name tests for above 0, so "grounded" reads as "grounded > 0" and holds for a truth
    // value of 1.
    if (words.size() == 1) {
        return {RequireParameter(table, node, words[0]), Test::Above, 0};
    }
    // Words are split at blanks alone: "speed>0.5" is a single word and is looked up whole as a
    // parameter name.
    if (words.size() != 3 || !tests.contains(words[1])) {
        node.Fail("a condition reads 'name', 'name > 1', 'name < 1' or 'name = 1'");
    }
    return {RequireParameter(table, node, words[0]), tests.at(words[1]), ReadNumberWord(node, words[2])};
}

const std::string& RequireClipName(const Figure& figure, const YamlNode& node) {
    if (!figure.FindClip(node.AsText())) {
        node.Fail("no clip '" + node.AsText() + "'");
    }
    return node.AsText();
}

void ReadStateConditions(const StateTable& table, const YamlNode& when, StateTable::State& state) {
    // A single condition is viewed as a list of one, so `when` may be either; all its conditions
    // must hold together.
    for (const YamlNode& item : when.IsList() ? std::span(when.Children) : std::span(&when, 1)) {
        state.Conditions.push_back(ReadCondition(table, item));
        // One trigger among the conditions is enough. Or-ing keeps what an earlier condition or
        // `manual` has set, which is why `ReadState` sets the flag before it reads `when`.
        state.IsOneShot |= table.Parameters[state.Conditions.back().Parameter].IsTrigger;
    }
}

StateTable::State ReadState(const StateTable& table, const Figure& figure, const YamlNode& node) {
    node.AllowOnly({"when", "manual", "play", "by", "variants", "speed"});
    StateTable::State state;
    state.Name = node.Key;
    state.DefaultClip = RequireClipName(figure, node["play"]);
    state.IsManual = node.Find("manual") && node["manual"].AsBool();
    state.IsOneShot = state.IsManual;
    if (const YamlNode* when = node.Find("when")) {
        ReadStateConditions(table, *when, state);
    }
    if (const YamlNode* speed = node.Find("speed")) {
        state.Speed = RequireParameter(table, *speed, speed->AsText());
    }
    if (node.Find("by") || node.Find("variants")) {
        state.Selector = RequireParameter(table, node["by"], node["by"].AsText());
        for (const YamlNode& variant : node["variants"].AsMap()) {
            // The key becomes the integer that `ChooseClip` looks up: a selector at 2 finds the
            // clip under "2".
            state.Variants[static_cast<int>(ReadNumberWord(variant, variant.Key))] = RequireClipName(figure, variant);
        }
    }
    return state;
}

}  // namespace

StateTable ReadStateTable(const YamlNode& root, const Figure& figure) {
    StateTable table;
    if (const YamlNode* parameters = root.Find("parameters")) {
        for (const YamlNode& parameter : parameters->AsMap()) {
            table.Parameters.push_back(ReadTableParameter(parameter));
        }
    }
    if (const YamlNode* states = root.Find("states")) {
        for (const YamlNode& state : states->AsMap()) {
            table.States.push_back(ReadState(table, figure, state));
        }
    }
    return table;
}

}  // namespace Engine
