/*
 * Turns one parsed level source into two YAML trees, the scene and the settings record, and stops
 * with an error at the source's place when the input is wrong. The constructor runs the readers in
 * a fixed order because they pass results on through members. The key gives the number that the
 * settings carry, the goals fill the tag list that goes into the scene, and the roads build the
 * network on which objects look up their way points. Reading the objects also creates the scene's
 * children, so scenery and script can only be added after it.
 */
#include "level/authoring/level_file.h"

#include <algorithm>
#include <array>
#include <regex>
#include <set>

#include "engine/data/enum.h"
#include "engine/data/format.h"
#include "level/authoring/road_network.h"
#include "level/vocabulary/resource_stack.h"
#include "map/view/align_manager.h"

namespace Game {

namespace {

using Engine::SourcePlace;
using Engine::YamlNode;

/// The parameters of an object that list places on the roads, with what leads from where they are read to the
/// scene's way points: a cart's stops from its root, up through Objects to the scene; the others from any depth, by
/// the nearest object named so.
constexpr std::array<std::pair<std::string_view, std::string_view>, 3> WayPointLists{
    {{"stops", "../../"}, {"ends", ""}, {"hold", ""}}};

// Numbers and booleans are made as plain scalars; names, paths, tags and goal texts go through
// Text instead.
YamlNode Plain(std::string text, const SourcePlace& place) {
    return {.Type = YamlNode::Kind::Plain, .Scalar = std::move(text), .Place = place};
}

YamlNode Text(std::string text, const SourcePlace& place) {
    return YamlNode::FromText(std::move(text), place);
}

// Two children, X then Y, in the order in which ReadPoint takes them.
YamlNode PointNode(Vector2 point, const SourcePlace& place) {
    YamlNode node{.Place = place};
    node.Add(Plain(Format("{0}", point.X), place));
    node.Add(Plain(Format("{0}", point.Y), place));
    return node;
}

// The kind is set at the start, so no texts still give a list, as for a way point with nothing
// attached to it.
YamlNode TextList(const std::vector<std::string>& texts, const SourcePlace& place) {
    YamlNode list{.Type = YamlNode::Kind::List, .Place = place};
    for (const std::string& text : texts) {
        list.Add(Text(text, place));
    }
    return list;
}

// Exactly two numbers are accepted. A position that PlaceInDepth has given its depth has three and
// would be refused, so callers read the point before that step.
Vector2 ReadPoint(const YamlNode& node) {
    if (!node.IsList() || node.Children.size() != 2) {
        node.Fail("a point is written [x, y]");
    }
    return {static_cast<float>(node.Children[0].AsNumber()), static_cast<float>(node.Children[1].AsNumber())};
}

/// The tags of a goal's objects, as the goal splits them.
std::vector<std::string> SplitTags(const std::string& text) {
    // Splits at each comma and trims spaces: "logs, rocks" gives "logs" and "rocks". Empty parts
    // are kept, so "a,,b" gives three tags and an empty text gives one empty tag.
    std::vector<std::string> tags;
    size_t start = 0;
    while (true) {
        const size_t comma = text.find(',', start);
        std::string tag = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        // For a part made only of spaces, this search finds nothing and the whole part is erased.
        // The next search then returns npos, which plus one wraps to 0, a valid position in an
        // empty string.
        tag.erase(0, tag.find_first_not_of(' '));
        tag.erase(tag.find_last_not_of(' ') + 1);
        tags.push_back(std::move(tag));
        if (comma == std::string::npos) {
            return tags;
        }
        start = comma + 1;
    }
}

/// One goal of the level file: the goal text that the level settings carry, the tags that it counts and its icon.
struct Goal {
    // Lines of the form name=value, parted by line breaks; ReadGoal appends the optional ones.
    std::string Text;
    // Empty for a goal that counts resources, since no object has to carry a tag for it.
    std::vector<std::string> Tags;
    // The icon used when the goal does not name one itself.
    std::string Icon;
};

// The text is used whole for the guids and the default icon, and split only for the tags: "logs,
// rocks" stays one guids line but gives two tags to check.
Goal ReadTaskGoal(const YamlNode& clear) {
    return {"type=task\nguids=" + clear.AsText(), SplitTags(clear.AsText()), clear.AsText()};
}

// {collect: 10 Wood} becomes the lines type=count, resource=Wood and count=10, with Wood as the
// default icon.
Goal ReadCountGoal(const YamlNode& collect) {
    const std::optional<ResourceStack> stack = ResourceStack::TryParse(collect.AsText());
    if (!stack) {
        collect.Fail("a count and a kind of resource are expected here, such as 10 Wood");
    }
    const std::string kind(EnumName(stack->ResourceType));
    return {Format("type=count\nresource={0}\ncount={1}", kind, stack->ResourceCount), {}, kind};
}

// The event's text is split into tags as well, so an event goal is held to the same check against
// the scene's objects as a clear goal.
Goal ReadEventGoal(const YamlNode& goal) {
    const YamlNode& event = goal["event"];
    return {Format("type=event\nevent={0}\ncount={1}", event.AsText(), goal["count"].AsNumber()),
            SplitTags(event.AsText()), event.AsText()};
}

Goal ReadGoal(const YamlNode& goal) {
    goal.AllowOnly({"clear", "collect", "event", "count", "icon", "hidden", "multiplier"});
    // Counting the kinds refuses both too few and too many: {icon: logs} counts 0, and {clear:
    // logs, collect: 10 Wood} counts 2.
    const int kinds = (goal.Find("clear") ? 1 : 0) + (goal.Find("collect") ? 1 : 0) + (goal.Find("event") ? 1 : 0);
    if (kinds != 1) {
        goal.Fail("a goal is one of {clear: TAG}, {collect: COUNT KIND} and {event: NAME, count: N}");
    }
    // ReadTaskGoal and ReadCountGoal do not look at this member, so without the refusal a count
    // written there would be dropped without a word.
    if (goal.Find("count") && !goal.Find("event")) {
        goal["count"].Fail("only an event goal has a count");
    }
    Goal made = goal.Find("clear")     ? ReadTaskGoal(goal["clear"])
                : goal.Find("collect") ? ReadCountGoal(goal["collect"])
                                       : ReadEventGoal(goal);
    // The icon line is written for every goal, while hidden and multiplier appear only when the
    // source gives them. An explicit hidden: false is therefore written out too.
    made.Text += "\nicon=" + (goal.Find("icon") ? goal["icon"].AsText() : made.Icon);
    if (const YamlNode* hidden = goal.Find("hidden")) {
        made.Text += hidden->AsBool() ? "\nhidden=true" : "\nhidden=false";
    }
    if (const YamlNode* multiplier = goal.Find("multiplier")) {
        made.Text += "\nmultiplier=" + multiplier->AsText();
    }
    return made;
}

// "homes/cottage" gives "cottage". Without a slash, rfind returns npos, which plus one wraps to 0,
// so the whole text is kept.
std::string BaseName(const std::string& use) {
    return use.substr(use.rfind('/') + 1);
}

}  // namespace

LevelFile::LevelFile(const std::string& key, const YamlNode& source) {
    source.AllowOnly({"base", "settings", "roads", "tunnels", "objects", "scenery", "script"});
    ReadKey(key, source);
    _scene = {.Place = source.Place};
    _scene.Set("use", source["base"]);
    // Must be a list before the settings are read, because ReadGoals appends to it; a level
    // without tags hands on an empty list.
    _goalTags = {.Type = YamlNode::Kind::List, .Place = source.Place};
    ReadSettings(source["settings"]);
    ReadRoads(source["roads"], source.Find("tunnels"));
    ReadObjects(source["objects"]);
    if (const YamlNode* scenery = source.Find("scenery")) {
        ReadScenery(*scenery);
    }
    if (const YamlNode* script = source.Find("script")) {
        // The binder hands the script's actions the level's services and starts it when play begins.
        YamlNode& holder = _scene.Find("children")->Set("Script", {});
        holder.Set("StateGraph", *script);
        holder.Set("FSMMap", {});
        holder.Set("FSMInstaller", {});
    }
}

LevelFile::~LevelFile() = default;

void LevelFile::ReadKey(const std::string& key, const YamlNode& source) {
    // A strike-five level, "strike_level_N", is a level of the event's own packs, looked up by the prefix "Strike";
    // a seasonal one, "halloween_event_level_N", by "HalloweenEvent".
    static const std::regex Name("(strike_|halloween_event_)?level_([0-9]+)([A-E]?)");
    std::smatch match;
    // The whole key has to match, so a name with anything before or after the pattern is refused.
    if (!std::regex_match(key, match, Name)) {
        source.Fail(
            "a level file is named level_N, or level_NB for a level group's own version, N counted from 0, "
            "strike_level_N for a level of the strike-five event and halloween_event_level_N for one of the "
            "seasonal event");
    }
    // The number drops leading zeros, but the scene key keeps the name as written: "level_07"
    // stays the scene's key, while its settings become "Level7Settings".
    _level = std::stoi(match[2]);
    _sceneKey = key;
    // The pattern allows only two prefixes, so one that is present and is not "strike_" must be
    // the seasonal one.
    const std::string_view prefix = !match[1].matched ? "" : match[1] == "strike_" ? "Strike" : "HalloweenEvent";
    _settingsKey = Format("{0}Level{1}Settings{2}", prefix, _level, match[3].str());
}

void LevelFile::ReadSettings(const YamlNode& settings) {
    _settings = {.Type = YamlNode::Kind::Map, .Place = settings.Place};
    // Taken from the file name; a Level member in the source is refused below, so the two cannot
    // disagree.
    _settings.Set("Level", Plain(std::to_string(_level), settings.Place));
    for (const YamlNode& member : settings.AsMap()) {
        if (member.Key == "stock") {
            // The author's short name is swapped for the record's field name, and the value passes
            // through unchanged.
            _settings.Set("ResourcesOnStart", member);
        } else if (member.Key == "goals") {
            ReadGoals(member);
        } else if (member.Key == "Level") {
            member.Fail("the level's number is the one in its file name");
        } else {
            // The fields of the record itself, which its reading checks.
            _settings.Set(member.Key, member);
        }
    }
}

void LevelFile::ReadGoals(const YamlNode& goals) {
    YamlNode definitions{.Type = YamlNode::Kind::List, .Place = goals.Place};
    for (const YamlNode& goal : goals.AsList()) {
        Goal made = ReadGoal(goal);
        definitions.Add(Text(std::move(made.Text), goal.Place));
        for (std::string& tag : made.Tags) {
            // Tags are gathered in goal order and not made unique: two goals that clear "logs"
            // list it twice. Each keeps the place of its own goal.
            _goalTags.Add(Text(std::move(tag), goal.Place));
        }
    }
    _settings.Set("GoalDefinitions", std::move(definitions));
}

void LevelFile::ReadRoads(const YamlNode& roads, const YamlNode* tunnels) {
    std::vector<RoadCurve> curves = ReadCurves(roads);
    if (curves.empty()) {
        roads.Fail("a level has at least one road");
    }
    _paintedRoads = curves.size();
    if (tunnels != nullptr) {
        std::ranges::move(ReadCurves(*tunnels), std::back_inserter(curves));
    }
    // Roads and tunnels go into one network, so that they share way points where they meet.
    _network = std::make_unique<RoadNetwork>(curves);
    _roadsPlace = roads.Place;
}

std::vector<RoadCurve> LevelFile::ReadCurves(const YamlNode& roads) {
    std::vector<RoadCurve> curves;
    for (const YamlNode& road : roads.AsList()) {
        // The network takes the first and last point of each line and measures between neighbours,
        // so every curve must have at least one segment.
        if (road.AsList().size() < 2) {
            road.Fail("a road runs through at least two points");
        }
        RoadCurve& curve = curves.emplace_back();
        for (const YamlNode& point : road.Children) {
            curve.push_back(ReadPoint(point));
        }
    }
    return curves;
}

void LevelFile::ReadObjects(const YamlNode& objects) {
    // One list per way point, at the way point's own index; MakeWayPoints relies on the same size
    // and order.
    std::vector<std::vector<std::string>> attached(_network->GetPoints().size());
    std::set<std::string> names;
    YamlNode list{.Type = YamlNode::Kind::List, .Place = objects.Place};
    for (const YamlNode& object : objects.AsList()) {
        const YamlNode& use = object["use"];
        const Vector2 at = ReadPoint(object["at"]);
        std::string name = object.Find("name") ? object["name"].AsText() : BaseName(use.AsText());
        // Names must be unique because way points find objects by path. Three unnamed cottages
        // become "cottage", "cottage_2" and "cottage_3": the number is put on the first name each
        // time, not on the last one tried.
        for (int number = 2; names.contains(name); ++number) {
            name = Format("{0}_{1}", object.Find("name") ? object["name"].AsText() : BaseName(use.AsText()), number);
        }
        names.insert(name);
        for (const int point : FindAttachPoints(object, at)) {
            // The path starts at a way point, climbs through WayPoints to the scene and goes down
            // into Objects.
            attached[static_cast<size_t>(point)].push_back("../../Objects/" + name);
        }
        YamlNode made = object;
        // Only FindAttachPoints uses this member; its result is now held by the way points.
        made.Remove("attach");
        // Set even when the author gave a name, since a number may have been added and the links
        // above use the final one.
        made.Set("name", Text(name, object.Place));
        // The stops of a cart are read on the object's root; the ends of a drift's stretches and the points that a
        // rolling cart holds are read on one of its states, whatever its depth, so their links find the scene's way
        // points by name.
        for (const auto& [key, prefix] : WayPointLists) {
            if (const YamlNode* places = object.Find(key)) {
                made.Set(std::string(key), LinkWayPoints(*places, prefix));
            }
        }
        list.Add(PlaceInDepth(std::move(made), at));
    }
    // A level without a worker home is refused at its objects.
    YamlNode map{.Place = objects.Place};
    map.Set("GoalTags", _goalTags);
    // This node is the one that ReadScenery and the script step later look up and extend.
    YamlNode& children = _scene.Set("children", {});
    children.Set("Map", {}).Set("LevelMap", std::move(map));
    children.Set("Road", MakePaintedRoad(_roadsPlace));
    children.Set("WayPoints", MakeWayPoints(attached));
    children.Set("Objects", {}).Set("children", std::move(list));
}

std::vector<int> LevelFile::FindAttachPoints(const YamlNode& object, Vector2 at) const {
    std::vector<Vector2> places{at};
    if (const YamlNode* attach = object.Find("attach")) {
        if (!attach->IsList() || attach->Children.empty()) {
            attach->Fail("attach lists the places where the object stands on the roads, such as [[0, 1], [4, 1]]");
        }
        // Listed places replace the object's own position instead of adding to it: a raft at [2,
        // 1] with attach [[0, 1], [4, 1]] is linked only at the two moorings.
        places.clear();
        for (const YamlNode& place : attach->Children) {
            places.push_back(ReadPoint(place));
        }
    }
    std::vector<int> points;
    for (const Vector2 place : places) {
        const int point = ReachingWayPoint(object, place, "object");
        // Compared by way point, not by coordinates, so two different places are refused too when
        // the same way point is nearest to both.
        if (std::ranges::find(points, point) != points.end()) {
            object.Fail(Format("the object stands twice at the way point at [{0}, {1}]",
                               _network->GetPoints()[static_cast<size_t>(point)].X,
                               _network->GetPoints()[static_cast<size_t>(point)].Y));
        }
        points.push_back(point);
    }
    return points;
}

int LevelFile::ReachingWayPoint(const YamlNode& source, Vector2 place, std::string_view what) const {
    const auto [point, distance] = _network->FindNearest(place);
    // A distance of exactly MaxLink still passes. A network without points reports index -1 at the
    // largest float distance, which is refused here, so callers can use the result as an index.
    if (distance > RoadNetwork::MaxLink) {
        source.Fail(Format("no road reaches this {0}: the nearest way point lies {1:F1} units away", what, distance));
    }
    return point;
}

YamlNode LevelFile::LinkWayPoints(const YamlNode& places, std::string_view prefix) const {
    // Unlike attach, an empty list is accepted here, and so are two places that lead to the same
    // way point.
    if (!places.IsList()) {
        places.Fail(Format("{0} lists places on the roads, such as [[0, 1], [4, 1]]", places.Key));
    }
    YamlNode links{.Type = YamlNode::Kind::List, .Place = places.Place};
    for (const YamlNode& place : places.Children) {
        const int point = ReachingWayPoint(place, ReadPoint(place), "stop");
        // For way point 5, the prefix "../../" gives "../../WayPoints/WayPoint5" and an empty one
        // "WayPoints/WayPoint5". The names must match those that MakeWayPoints gives.
        links.Add(Text(Format("{0}WayPoints/WayPoint{1}", prefix, point), place.Place));
    }
    return links;
}

void LevelFile::ReadScenery(const YamlNode& scenery) {
    YamlNode list{.Type = YamlNode::Kind::List, .Place = scenery.Place};
    for (const YamlNode& decoration : scenery.AsList()) {
        if (!decoration.Find("use")) {
            decoration.Fail("a decoration names its template under use");
        }
        // Decorations get a depth like objects, but no link to a way point, no check of their
        // distance to a road and no generated name.
        list.Add(PlaceInDepth(decoration, ReadPoint(decoration["at"])));
    }
    // The children are looked up without a test, so ReadObjects must have run before.
    _scene.Find("children")->Set("Scenery", {}).Set("children", std::move(list));
}

// Works on its own copy, so the source node keeps its two numbers. The object must have a
// position, which callers ensure by reading it first.
YamlNode LevelFile::PlaceInDepth(YamlNode object, Vector2 at) {
    // The depth of the map's middle layer, where the landscape's decorations stand, until the depth order takes over.
    YamlNode& position = *object.Find("at");
    // The depth becomes the third number of the position, worked out from Y alone: [3, -1] turns
    // into [3, -1, depth].
    position.Add(Plain(Format("{0}", AlignManager::DepthOf(at.Y, EVirtualLayer::Layer5)), position.Place));
    return object;
}

YamlNode LevelFile::MakeWayPoints(const std::vector<std::vector<std::string>>& attached) const {
    const SourcePlace& place = _roadsPlace;
    std::vector<std::vector<std::string>> neighbours(_network->GetPoints().size());
    // The network stores each link once, so it is written at both ends here: a link between 2 and
    // 5 puts "../WayPoint5" on the former and "../WayPoint2" on the latter.
    for (const auto& [from, to] : _network->GetLinks()) {
        neighbours[static_cast<size_t>(from)].push_back(Format("../WayPoint{0}", to));
        neighbours[static_cast<size_t>(to)].push_back(Format("../WayPoint{0}", from));
    }
    YamlNode list{.Type = YamlNode::Kind::List, .Place = place};
    for (size_t i = 0; i < _network->GetPoints().size(); ++i) {
        YamlNode point{.Place = place};
        // The number is the index in the network, which is what makes the links to this way point
        // hold.
        point.Set("name", Text(Format("WayPoint{0}", i), place));
        point.Set("at", PointNode(_network->GetPoints()[i], place));
        YamlNode fields{.Type = YamlNode::Kind::Map, .Place = place};
        fields.Set("ConnectedWayPoints", TextList(neighbours[i], place));
        fields.Set("ConnectedSceneObjects", TextList(attached[i], place));
        point.Set("WayPoint", std::move(fields));
        list.Add(std::move(point));
    }
    YamlNode wayPoints{.Place = place};
    wayPoints.Set("children", std::move(list));
    return wayPoints;
}

/// Whether a road's end runs into another road, where it needs no round end of its own. Where two roads end together,
/// the first of them rounds the corner off.
bool LevelFile::IsJoined(size_t lineIndex, Vector2 end) const {
    const std::vector<std::vector<Vector2>>& lines = _network->GetLines();
    // The same distance within which the network merges points, so ends that share a way point
    // count as one place.
    const auto isHere = [&](Vector2 point) { return (point - end).Length() < RoadNetwork::JoinDistance; };
    for (size_t other = 0; other < lines.size(); ++other) {
        const std::vector<Vector2>& line = lines[other];
        // The size test also keeps the range between the two ends below valid.
        if (other == lineIndex || line.size() < 2) {
            continue;
        }
        const bool isInside = std::any_of(line.begin() + 1, line.end() - 1, isHere);
        // Looking only at earlier lines leaves one cap per corner: if roads 0 and 1 end together,
        // 0 keeps its round end and 1 loses it. Tunnels come after the roads, so meeting a
        // tunnel's end does not take a cap away.
        const bool isEndOfEarlier = other < lineIndex && (isHere(line.front()) || isHere(line.back()));
        if (isInside || isEndOfEarlier) {
            return true;
        }
    }
    return false;
}

YamlNode LevelFile::MakePaintedRoad(const SourcePlace& place) const {
    YamlNode lines{.Type = YamlNode::Kind::List, .Place = place};
    // Tunnels, the ways hidden inside staircases between the floors of a map, are walked but never drawn.
    for (size_t index = 0; index < _paintedRoads; ++index) {
        // The network's smoothed line with its meeting points, not the few points that the author
        // wrote.
        const std::vector<Vector2>& line = _network->GetLines()[index];
        YamlNode points{.Type = YamlNode::Kind::List, .Place = place};
        for (const Vector2 point : line) {
            points.Add(PointNode(point, place));
        }
        YamlNode item{.Place = place};
        item.Set("Points", std::move(points));
        // Only false is written, because the caps of a RoadLine are on by default.
        if (IsJoined(index, line.front())) {
            item.Set("StartCap", Plain("false", place));
        }
        if (IsJoined(index, line.back())) {
            item.Set("EndCap", Plain("false", place));
        }
        lines.Add(std::move(item));
    }
    YamlNode road{.Place = place};
    // Only the lines are filled in here; the pictures and widths are not part of the level file.
    road.Set("PaintedRoad", {}).Set("Lines", std::move(lines));
    return road;
}

}  // namespace Game
