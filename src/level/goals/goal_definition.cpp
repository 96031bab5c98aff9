/*
 * Reads one goal from ini text into a definition. Parse fills the fields, keeping tags and
 * resource as raw text; SplitTags and ParseResource interpret those later, on request.
 */
#include "level/goals/goal_definition.h"

#include "engine/data/enum.h"
#include "engine/data/ini.h"
#include "engine/data/strings.h"

namespace Game {

namespace {

// The goal text is a section body without a header, so Parse adds one with this name and looks the
// section up by it again.
constexpr const char* SectionName = "tmp";

// The comparison is exact, and any other word becomes Unknown instead of failing the parse.
GoalDefinition::EKind ParseKind(const std::string& type) {
    if (type == "event") {
        return GoalDefinition::EKind::Event;
    }
    if (type == "count") {
        return GoalDefinition::EKind::Count;
    }
    if (type == "task") {
        return GoalDefinition::EKind::Task;
    }
    return GoalDefinition::EKind::Unknown;
}

// A missing key means Small, while a key that is present gives whatever ParseEnum returns, which
// can be empty.
std::optional<EGoalMultiplier> ParseMultiplier(const Engine::IniSection& section) {
    if (!section.Contains("multiplier")) {
        return EGoalMultiplier::Small;
    }
    return ParseEnum<EGoalMultiplier>(section.GetText("multiplier"), true);
}

}  // namespace

std::optional<GoalDefinition> GoalDefinition::Parse(const std::string& text) {
    const Engine::IniFile file = Engine::IniFile::Parse(Format("[{0}]\n{1}", SectionName, text));
    const Engine::IniSection& section = file[SectionName];
    if (!section.Contains("type")) {
        return std::nullopt;
    }
    GoalDefinition definition;
    definition.Kind = ParseKind(section.GetText("type"));
    definition.Hidden = section.GetBool("hidden").value_or(false);
    definition.Multiplier = ParseMultiplier(section);
    definition.Icon = section.GetText("icon");
    definition.Event = section.GetText("event");
    definition.Guids = section.GetText("guids");
    definition.Count = section.GetText("count");
    // The same key is kept twice: "count = 10" gives the text "10" above and the number 10 here.
    definition.EventCount = section.GetInt("count").value_or(0);
    definition.Resource = section.GetText("resource");
    return definition;
}

// Empty parts are kept, so "a, ,b" gives three tags: "a", an empty one and "b".
std::vector<std::string> GoalDefinition::SplitTags(const std::string& tags) {
    std::vector<std::string> parts = Split(tags, ',');
    for (std::string& part : parts) {
        part = Trim(part);
    }
    return parts;
}

std::optional<EResourceType> GoalDefinition::ParseResource() const {
    return ParseEnum<EResourceType>(Resource, true);
}

}  // namespace Game
