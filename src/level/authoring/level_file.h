#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/yaml.h"
#include "engine/math/vector.h"
#include "level/authoring/road_network.h"

namespace Game {

/// A level as its author writes it under `assets/levels/`, made into the two assets that the game loads: the level
/// scene, which extends the landscape template named by `base`, and the level's settings record.
///
///     base: levels/meadow
///     settings: {FullTime: [150, 180], stock: [2 Food], goals: [{clear: logs}, {collect: 10 Wood}]}
///     roads: [[[-8, 2], [0, -1], [7, -1]], [[0, -1], [1, 3]]]
///     objects: [{use: homes/cottage, at: [-8, 2]}, {use: obstacles/logs, at: [3, -1], tag: logs}]
///
/// The roads become way points and the painted road; each object is attached to its nearest way point, or to the
/// nearest way point of each place that it lists under `attach` (a raft at both its moorings). `scenery` lists
/// decorations, placed as objects are but standing off the roads. A fault throws
/// `SourceError` at its line. What needs the objects' types (a worker home, the goal tags) is checked by `LevelMap`.
class LevelFile {
public:
    /// `key` is the file's name, "level_7" or "level_7B": the level's number, counted from 0, and its group; or
    /// "strike_level_2" for a level of the strike-five event.
    LevelFile(const std::string& key, const Engine::YamlNode& source);
    ~LevelFile();

    const std::string& GetSceneKey() const { return _sceneKey; }
    const Engine::YamlNode& GetScene() const { return _scene; }
    /// "Level7Settings", "Level7SettingsB", "StrikeLevel2Settings"
    const std::string& GetSettingsKey() const { return _settingsKey; }
    const Engine::YamlNode& GetSettings() const { return _settings; }

private:
    void ReadKey(const std::string& key, const Engine::YamlNode& source);
    void ReadSettings(const Engine::YamlNode& settings);
    void ReadGoals(const Engine::YamlNode& goals);
    /// The roads, and the tunnels that join the way points of staircases between sub-levels out of sight.
    void ReadRoads(const Engine::YamlNode& roads, const Engine::YamlNode* tunnels);
    static std::vector<RoadCurve> ReadCurves(const Engine::YamlNode& roads);
    void ReadObjects(const Engine::YamlNode& objects);
    void ReadScenery(const Engine::YamlNode& scenery);
    /// The way points that the object is attached to: the nearest to each place that it lists under `attach`, or
    /// else the nearest to where it stands.
    std::vector<int> FindAttachPoints(const Engine::YamlNode& object, Engine::Vector2 at) const;
    /// The way point nearest to the place, refused at the source when no road comes near enough to it.
    int ReachingWayPoint(const Engine::YamlNode& source, Engine::Vector2 place, std::string_view what) const;
    /// Places on the roads, as links to the way points there: `prefix` leads from where the template puts the list to
    /// the scene's way points.
    Engine::YamlNode LinkWayPoints(const Engine::YamlNode& places, std::string_view prefix) const;
    static Engine::YamlNode PlaceInDepth(Engine::YamlNode object, Engine::Vector2 at);
    Engine::YamlNode MakeWayPoints(const std::vector<std::vector<std::string>>& attached) const;
    Engine::YamlNode MakePaintedRoad(const Engine::SourcePlace& place) const;
    bool IsJoined(size_t lineIndex, Engine::Vector2 end) const;

    std::string _sceneKey;
    std::string _settingsKey;
    int _level = 0;
    Engine::YamlNode _scene;
    Engine::YamlNode _settings;
    Engine::YamlNode _goalTags;
    std::unique_ptr<RoadNetwork> _network;
    /// The first lines of the network are the painted roads; the tunnels follow.
    size_t _paintedRoads = 0;
    Engine::SourcePlace _roadsPlace;
};

}  // namespace Game
