#pragma once

#include <string>
#include <vector>

namespace Engine {
class Fields;
}

namespace Game {

/// The designers' settings of one level group.
struct GameSettings {
    /// Levels 0 to `MaxLevel` - 1 are the main sequence; beyond lie the challenge levels.
    int MaxLevel = 0;
    std::vector<int> HintTutorialLevels;
    std::vector<std::string> TutorialTest;  ///< Tutorials to skip.
    std::vector<int> CustomLevels;          ///< Levels whose win is handled as custom.

    bool IsNeedToSkip(const std::string& key) const;
    void Describe(Engine::Fields& fields);
};

/// How the menu picks challenge levels for one level group.
struct ChallengeSettings {
    int PointForGift = 0;
    float DegreeOfComplicationInPercent = 0;
    std::vector<int> TutorialLevels;  ///< Skipped by the picker; the briefing teaches boosters on them.
    int NextLevelOffset = 0;
    int NextLevelSkip = 0;
    int StartLevel = 0;
    int MinLevel = 0;
    int MaxLevelOffset = 0;
    std::vector<int> ChallengeLevelTime;  ///< Seconds, one a level.

    void Describe(Engine::Fields& fields);
};

/// The per-state records of the installer.
struct GameStateSettings {
    struct GameOver {
        float WaitingTime = 2;  ///< Seconds before the briefing or the advice.
        void Describe(Engine::Fields& fields);
    };

    GameOver GameOverState;

    void Describe(Engine::Fields& fields);
};

}  // namespace Game
