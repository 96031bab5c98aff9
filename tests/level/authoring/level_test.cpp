#include "tests/level/authoring/level_test.h"

#include "content/levels/level_settings_lookup.h"
#include "content/scenes/scene_manager.h"
#include "engine/assets/assets.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/renderer.h"
#include "engine/input/input_queue.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "level/states/entities/level_loading_state.h"
#include "level/states/game_manager.h"
#include "map/cameras/i_main_camera.h"
#include "save/save_manager.h"
#include "save/storage/save_storage.h"
#include "tests/level/settings/fake_level_settings_provider.h"

namespace Testing {

using namespace Engine;
using Game::GameManager;
using Game::GameState;

void LevelTest::PlayLevel(int level, Game::ELevelType type) {
    LoadLevel(level, type);
    // The states before play wait for windows that a test does not answer.
    if (Get<GameManager>().GetCurrentState() != GameState::Gameplay) {
        Get<GameManager>().ChangeState(GameState::Gameplay);
    }
    Step();
}

void LevelTest::LoadLevel(int level, Game::ELevelType type) {
    // A test that has gone back to the menu plays on in the project it has.
    if (Scenes::GetProjectContainer() == nullptr) {
        LoadProject();
        SettleInTheMenu();
    }
    // The game tests' packs hand out the records that a test chooses: this one is the level file's own, from its pack.
    FetchEveryPack();
    const bool isStrikeFive = type == Game::ELevelType::Strike5;
    const bool isSeasonal = type == Game::ELevelType::Halloween;
    const std::string prefix = isStrikeFive ? Game::LevelSettingsLookup::StrikePrefix
                               : isSeasonal ? Game::LevelSettingsLookup::HalloweenPrefix
                                            : "";
    const std::string record = Game::LevelSettingsLookup::GetKey(prefix, level, Group);
    Get<Game::Fakes::FakeLevelSettings>().Records[level] = *Assets::Load<Game::LevelSettings>(record);
    Game::ISaveStorage& storage = Get<Game::ISaveManager>().GetActiveStorage();
    // Another group's version is played in that group; the first group's, in whichever group the project chose.
    if (Group != Game::GameLevelGroup::A) {
        storage.SetLevelGroup(Group);
    }
    if (isStrikeFive) {
        storage.SetTypeLevel(type);
        storage.SetStrikeLevel(level);
    } else if (isSeasonal) {
        storage.SetTypeLevel(type);
        storage.SetHalloweenLevel(level);
    } else {
        storage.SetCurrentLevel(level);
    }
    if (!PlaysTutorial) {
        // The tutorials are named by the level's number as the player counts it.
        storage.SetIsLevelTutorialAlreadyVisible("level_" + std::to_string(level + 1));
    }
    Get<GameManager>().ChangeState(GameState::LevelLoading);
    const std::string scene = Game::LevelLoadingState::GetSceneName(type, level, Group);
    const bool isLoaded = StepUntil([&] {
        const Game::SceneManager& scenes = Get<Game::SceneManager>();
        return scenes.IsReady() && scenes.GetCurrentScene() == scene;
    });
    ASSERT_TRUE(isLoaded) << "The scene " << scene << " did not load";
    WaitForTheCover();
    // The boosters are staged once the loading card has gone; play then begins as the game's own.
    const bool isStaged = StepUntil(
        [] {
            const GameState state = Get<GameManager>().GetCurrentState();
            return state == GameState::PreGameplay || state == GameState::Gameplay;
        },
        5);
    EXPECT_TRUE(isStaged) << "The level's boosters were never staged";
}

SceneObject& LevelTest::Level() {
    return *Scenes::GetActive().LoadedRoot;
}

SceneObject& LevelTest::Object(const std::string& name) {
    SceneObject* object = Level().Find("Objects/" + name);
    if (object == nullptr) {
        throw std::logic_error("The level has no object " + name);
    }
    return *object;
}

void LevelTest::Tap(const std::string& name) {
    Tap(Object(name));
}

namespace {

/// The box around the bounds of the given parts, and the object's own place.
template <class Part>
Rect Around(SceneObject& object, const std::vector<Part*>& parts) {
    Rect around{object.GetPosition().XY(), object.GetPosition().XY()};
    for (const Part* part : parts) {
        const Rect bounds = part->GetBounds();
        around = around.Including(bounds.Min).Including(bounds.Max);
    }
    return around;
}

}  // namespace

Vector2 LevelTest::ScreenMiddle(SceneObject& object) {
    // A player's tap lands where the object takes taps; what it shows may reach further, such as marks along a road.
    const std::vector<Collider*> colliders = object.GetComponentsInChildren<Collider>();
    const Rect shown =
        colliders.empty() ? Around(object, object.GetComponentsInChildren<Renderer>()) : Around(object, colliders);
    const Vector2 middle = (shown.Min + shown.Max) / 2;
    return Get<Game::IMainCamera>().GetView()->WorldToScreen({middle.X, middle.Y, 0});
}

void LevelTest::Hover(const std::string& name) {
    Hover(Object(name));
}

void LevelTest::Hover(SceneObject& object) {
    InputQueue::MoveMouse(ScreenMiddle(object));
    Step();
}

void LevelTest::Tap(SceneObject& object) {
    const Vector2 screen = ScreenMiddle(object);
    InputQueue::MoveMouse(screen);
    Step();
    InputQueue::Click(screen);
    Step(2);
}

}  // namespace Testing
