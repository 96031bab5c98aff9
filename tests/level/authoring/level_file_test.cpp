/*
 * Checks how a level's YAML text becomes a scene tree and a settings record, and how faults are
 * refused. Most tests take one good level kept in parts, replace or add a part, parse it under a
 * level key, and then read scene nodes, JSON text or the error. The parts are joined in a fixed
 * order, and the expected line numbers rest on it: a line added to one part shifts those of all
 * later parts.
 */
#include "level/authoring/level_file.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/data/json.h"

namespace Game {
namespace {

using Engine::SourceError;
using Engine::YamlNode;
using testing::HasSubstr;

/// A good level, part by part, so that a test can change one part.
const std::vector<std::pair<std::string, std::string>> MeadowParts{
    {"base", "base: levels/meadow\n"},
    {"settings",
     "settings: {FullTime: [150, 180], stock: [2 Food], goals: [{clear: logs}, {collect: 10 Wood}, {event: bell, "
     "count: 3}]}\n"},
    {"roads", "roads:\n  - [[-8, 2], [-6, -1], [0, -1], [7, -1]]\n  - [[0, -1], [1, 3]]\n"},
    {"objects",
     "objects:\n  - {use: homes/cottage, at: [-8, 2]}\n  - {use: sources/berry_bush, at: [1, 3]}\n"
     "  - {use: obstacles/logs, at: [3, -1], tag: logs}\n  - {use: obstacles/logs, at: [7, -1], tag: bell}\n"},
    {"scenery", "scenery: [{use: levels/scenery, look: pine, at: [-3, 5]}]\n"},
};

/// The good level with one part replaced by `change`, whose first word names it, or with `change` added.
std::string MeadowWith(const std::string& change = {}) {
    // The part's name is the text before the first colon, so "roads: [[[0, 0]]]" replaces all
    // three lines of the roads. An empty change names no part and only adds an empty line at the
    // end.
    const std::string part = change.substr(0, change.find(':'));
    std::string text;
    bool isReplaced = false;
    for (const auto& [name, lines] : MeadowParts) {
        isReplaced = isReplaced || name == part;
        text += name == part ? change + "\n" : lines;
    }
    return isReplaced ? text : text + change + "\n";
}

// The key is used twice, as the level's key and in the source name that errors are reported under,
// so a fault reads "level_4.yaml:7".
LevelFile Read(const std::string& text = MeadowWith(), const std::string& key = "level_4") {
    return LevelFile(key, YamlNode::Parse(text, "levels/" + key + ".yaml"));
}

// Finds one of the scene's groups by name. The result refers into the scene, so the tests keep the
// LevelFile in a local variable while they read it.
const YamlNode& Child(const YamlNode& scene, std::string_view name) {
    return scene["children"][name];
}

/// The way point that lists the object as attached, as the path "../../Objects/NAME".
const YamlNode* WayPointOf(const YamlNode& scene, const std::string& name) {
    for (const YamlNode& point : Child(scene, "WayPoints")["children"].Children) {
        for (const YamlNode& object : point["WayPoint"]["ConnectedSceneObjects"].Children) {
            // The path is seen from the way point: up to its group, up to the scene's root, and
            // down into the objects.
            if (object.Scalar == "../../Objects/" + name) {
                return &point;
            }
        }
    }
    // Null tells that no way point lists the object, so callers check for it before they read the
    // result.
    return nullptr;
}

TEST(LevelFileTest, MakesTheSceneAndTheSettingsOfItsLevel) {
    const LevelFile level = Read();

    EXPECT_EQ(level.GetSceneKey(), "level_4");
    EXPECT_EQ(level.GetSettingsKey(), "Level4Settings");
    // Comparing the whole record as text also catches a key too many. The raw strings hold the
    // JSON escape \n, not a line break, and the level's number 4 comes from the key.
    EXPECT_EQ(level.GetSettings().ToJson().ToString(),
              R"({"Level":4,"FullTime":[150,180],"ResourcesOnStart":["2 Food"],"GoalDefinitions":[)"
              R"("type=task\nguids=logs\nicon=logs","type=count\nresource=Wood\ncount=10\nicon=Wood",)"
              R"("type=event\nevent=bell\ncount=3\nicon=bell"]})");

    const YamlNode& scene = level.GetScene();
    EXPECT_EQ(scene["use"].Scalar, "levels/meadow");
    // The check of the level's objects complains at the objects, and that of a goal's tag at the goal.
    const YamlNode& map = Child(scene, "Map")["LevelMap"];
    EXPECT_EQ(map["GoalTags"].ToJson().ToString(), R"(["logs","bell"])");
    EXPECT_EQ(map.Place.Line, 6);
    EXPECT_EQ(map["GoalTags"].Children[1].Place.Line, 2);
    // The second road starts on the first, so only its far end is rounded off.
    const std::vector<YamlNode>& lines = Child(scene, "Road")["PaintedRoad"]["Lines"].Children;
    ASSERT_EQ(lines.size(), 2u);
    // The first road has neither key, which leaves both of its ends at the default.
    EXPECT_FALSE(lines[0].Find("StartCap") || lines[0].Find("EndCap"));
    EXPECT_EQ(lines[1]["StartCap"].Scalar, "false");
    EXPECT_FALSE(lines[1].Find("EndCap"));

    // The second log pile keeps its template's name with a number, and each object stands at a way point of its own.
    const std::vector<YamlNode>& objects = Child(scene, "Objects")["children"].Children;
    ASSERT_EQ(objects.size(), 4u);
    EXPECT_EQ(objects[3]["name"].Scalar, "logs_2");
    // The third number is the depth, which follows the height as y - 100: -1 gives -101 here, and
    // the pine at 5 gets -95.
    EXPECT_EQ(objects[2]["at"].ToJson().ToString(), "[3,-1,-101]");
    for (const char* name : {"cottage", "berry_bush", "logs", "logs_2"}) {
        ASSERT_NE(WayPointOf(scene, name), nullptr) << name;
    }
    EXPECT_EQ((*WayPointOf(scene, "cottage"))["at"].ToJson().ToString(), "[-8,2]");
    EXPECT_EQ(Child(scene, "Objects")["children"].Children[2].Place.Line, 9);
    // Decorations need no road.
    EXPECT_EQ(Child(scene, "Scenery")["children"].Children[0]["at"].ToJson().ToString(), "[-3,5,-95]");
}

TEST(LevelFileTest, AttachesAnObjectToTheWayPointOfEachPlaceThatItLists) {
    const LevelFile level =
        Read(MeadowWith("objects:\n  - {use: homes/cottage, at: [-8, 2]}\n  - {use: taps/raft, at: [2, 0], attach: "
                        "[[0, -1], [7, -1]]}"));
    const YamlNode& scene = level.GetScene();

    std::vector<std::string> landings;
    for (const YamlNode& point : Child(scene, "WayPoints")["children"].Children) {
        for (const YamlNode& object : point["WayPoint"]["ConnectedSceneObjects"].Children) {
            if (object.Scalar == "../../Objects/raft") {
                landings.push_back(point["at"].ToJson().ToString());
            }
        }
    }
    // Exactly the two listed places are expected: the raft's own place at [2, 0] must not add a
    // third way point.
    EXPECT_THAT(landings, testing::ElementsAre("[0,-1]", "[7,-1]"));
    // The object stands where it is put, and its template never sees the places.
    const YamlNode& raft = Child(scene, "Objects")["children"].Children[1];
    EXPECT_EQ(raft["at"].ToJson().ToString(), "[2,0,-100]");
    EXPECT_EQ(raft.Find("attach"), nullptr);
}

TEST(LevelFileTest, LinksTheListedPlacesOfAnObjectToTheWayPointsThere) {
    // A cart's stops are read on its root; a drift's ends and the points that a rolling cart holds on one of its
    // states, so their links find the way points by name from any depth.
    const std::vector<std::pair<std::string, std::string>> lists{
        {"stops", "../../WayPoints/"}, {"ends", "WayPoints/"}, {"hold", "WayPoints/"}};
    // The same object is read once for each key; only the key and the form of its links differ.
    for (const auto& [key, prefix] : lists) {
        const LevelFile level =
            Read(MeadowWith("objects:\n  - {use: homes/cottage, at: [-8, 2]}\n  - {use: base, at: "
                            "[0, -1], " +
                            key + ": [[7, -1], [1, 3]]}"));
        const YamlNode& scene = level.GetScene();
        const YamlNode& object = Child(scene, "Objects")["children"].Children[1];

        std::vector<std::string> places;
        for (const YamlNode& link : object[key].Children) {
            // Takes the name behind the last slash, so both the path from the root's child and the
            // short form give the bare name of a way point.
            const std::string name = link.Scalar.substr(link.Scalar.rfind('/') + 1);
            for (const YamlNode& point : Child(scene, "WayPoints")["children"].Children) {
                if (point["name"].Scalar == name) {
                    places.push_back(point["at"].ToJson().ToString());
                }
            }
            EXPECT_EQ(link.Scalar, prefix + name) << key;
        }
        // The places are gathered link by link, so this also checks that the listed order is kept.
        // A link whose name fits no way point would leave the list short.
        EXPECT_THAT(places, testing::ElementsAre("[7,-1]", "[1,3]")) << key;
    }
}

TEST(LevelFileTest, WalksATunnelButPaintsOnlyTheRoads) {
    // A tunnel from the end of the long road down to a stair's foot on the floor below.
    const LevelFile level = Read(MeadowWith("tunnels: [[[7, -1], [7, -6], [7, -12]]]"));
    const YamlNode& scene = level.GetScene();

    EXPECT_EQ(Child(scene, "Road")["PaintedRoad"]["Lines"].Children.size(), 2u);
    std::vector<std::string> points;
    for (const YamlNode& point : Child(scene, "WayPoints")["children"].Children) {
        points.push_back(point["at"].ToJson().ToString());
    }
    // The way points of the ordinary roads are in the list too, so only the tunnel's far end is
    // looked for.
    EXPECT_THAT(points, testing::Contains("[7,-12]"));
}

TEST(LevelFileTest, CarriesItsScriptIntoTheSceneAsAGraph) {
    const std::string script = "script: {Start: Intro, States: {Intro: {On: {ON_GAME_STARTED: Intro}}}}";
    const LevelFile level = Read(MeadowWith(script));
    const YamlNode& graph = Child(level.GetScene(), "Script")["StateGraph"];
    // The graph must carry the script over unchanged, with the same keys in the same order.
    EXPECT_EQ(graph.ToJson().ToString(), R"({"Start":"Intro","States":{"Intro":{"On":{"ON_GAME_STARTED":"Intro"}}}})");
}

TEST(LevelFileTest, GivesAGroupsOwnVersionAndAStrikeFiveLevelTheirOwnRecords) {
    // The version's letter moves behind the word "Settings", while the number stays in front of
    // it.
    EXPECT_EQ(Read(MeadowWith(), "level_12B").GetSettingsKey(), "Level12SettingsB");
    const LevelFile strike = Read(MeadowWith(), "strike_level_3");
    EXPECT_EQ(strike.GetSceneKey(), "strike_level_3");
    EXPECT_EQ(strike.GetSettingsKey(), "StrikeLevel3Settings");
    EXPECT_EQ(strike.GetSettings()["Level"].AsText(), "3");
}

TEST(LevelFileTest, RefusesFaultsAtTheirLine) {
    // Each pair is a change to the good level and a piece of the message it must cause. The
    // nearest way point to [20, 2] is the road's end at [7, -1], 13 across and 3 up, so the
    // distance is the root of 178, about 13.3. The place [0.1, -1.1] is only about 0.14 from [0,
    // -1], so both fall on one way point.
    const std::pair<std::string, std::string> faults[] = {
        {"objects:\n  - {use: homes/cottage, at: [20, 2]}",
         "level_4.yaml:7: no road reaches this object: the nearest way point lies 13.3 units away"},
        {"objects:\n  - {use: homes/cottage, at: [-8]}", "level_4.yaml:7: a point is written [x, y]"},
        {"objects:\n  - {use: taps/raft, at: [0, -1], attach: [[0, -1], [20, 2]]}",
         "level_4.yaml:7: no road reaches this object: the nearest way point lies 13.3 units away"},
        {"objects:\n  - {use: taps/raft, at: [0, -1], attach: [[0, -1], [0.1, -1.1]]}",
         "level_4.yaml:7: the object stands twice at the way point at [0, -1]"},
        {"objects:\n  - {use: taps/raft, at: [0, -1], attach: []}", "level_4.yaml:7: attach lists the places"},
        {"objects:\n  - {use: portable/minecart, at: [0, -1], stops: [[20, 2]]}",
         "level_4.yaml:7: no road reaches this stop: the nearest way point lies 13.3 units away"},
        {"objects:\n  - {use: frost/snowdrift, at: [0, -1], ends: 3}",
         "level_4.yaml:7: ends lists places on the roads"},
        {"settings: {goals: [{clear: logs, collect: 2 Wood}]}", "level_4.yaml:2: a goal is one of"},
        {"settings: {goals: [{collect: lots of Wood}]}", "level_4.yaml:2: a count and a kind of resource"},
        {"settings: {Level: 3}", "level_4.yaml:2: the level's number is the one in its file name"},
        {"roads: [[[0, 0]]]", "level_4.yaml:3: a road runs through at least two points"},
        {"music: calm", "level_4.yaml:12: unknown key \"music\""},
    };
    for (const auto& [change, error] : faults) {
        try {
            // Coming past this call means that the fault was accepted. The failure is only
            // recorded, so the remaining faults are still tried, while an exception of another
            // type ends the test as failed.
            Read(MeadowWith(change));
            ADD_FAILURE() << "accepted: " << change;
        } catch (const SourceError& refusal) {
            EXPECT_THAT(refusal.what(), HasSubstr(error)) << change;
        }
    }
}

TEST(LevelFileTest, RefusesAFileThatIsNotNamedForALevel) {
    // The text is the good level, so only the key can be refused. The second key begins like a
    // proper one, so the whole key has to fit and not just its start.
    EXPECT_THROW(Read(MeadowWith(), "meadow"), SourceError);
    EXPECT_THROW(Read(MeadowWith(), "strike_level_2B_x"), SourceError);
}

}  // namespace
}  // namespace Game
