/*
 * Looks up tutorial keys in a skip list and ties each settings member to the key it has in the
 * data. The nested GameOver record describes its own members, and GameStateSettings only names the
 * record.
 */
#include "level/states/game_manager_settings.h"

#include <algorithm>

#include "engine/data/fields.h"

namespace Game {

// An exact, case-sensitive search through the list; an empty list skips nothing. With TutorialTest
// holding "a" and "b", the key "b" gives true and "B" gives false.
bool GameSettings::IsNeedToSkip(const std::string& key) const {
    return std::ranges::find(TutorialTest, key) != TutorialTest.end();
}

void GameSettings::Describe(Engine::Fields& fields) {
    fields("MaxLevel", MaxLevel);
    fields("HintTutorialLevels", HintTutorialLevels);
    fields("TutorialTest", TutorialTest);
    fields("CustomLevels", CustomLevels);
}

void ChallengeSettings::Describe(Engine::Fields& fields) {
    fields("PointForGift", PointForGift);
    fields("DegreeOfComplicationInPercent", DegreeOfComplicationInPercent);
    fields("TutorialLevels", TutorialLevels);
    fields("NextLevelOffset", NextLevelOffset);
    fields("NextLevelSkip", NextLevelSkip);
    fields("StartLevel", StartLevel);
    fields("MinLevel", MinLevel);
    fields("MaxLevelOffset", MaxLevelOffset);
    fields("ChallengeLevelTime", ChallengeLevelTime);
}

void GameStateSettings::GameOver::Describe(Engine::Fields& fields) {
    fields("WaitingTime", WaitingTime);
}

void GameStateSettings::Describe(Engine::Fields& fields) {
    fields("GameOverState", GameOverState);
}

}  // namespace Game
