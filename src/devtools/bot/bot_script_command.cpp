#include <algorithm>
#include <cmath>
#include <iostream>
#include <string>
#include <vector>

#include "devtools/bot/bot_actions.h"
#include "devtools/bot/bot_signals.h"
#include "devtools/bot/bot_system.h"
#include "devtools/bot/game_start.h"
#include "devtools/mode/dev_mode_signals.h"
#include "engine/async/routine.h"
#include "engine/async/waits.h"
#include "engine/container/di_container.h"
#include "engine/container/signal_bus.h"
#include "engine/data/format.h"
#include "engine/runtime/time.h"
#include "engine/scene/scenes.h"
#include "engine/script/script_command.h"
#include "level/deadlock/deadlock_signals.h"
#include "level/states/game_manager.h"
#include "level/states/game_state_signals.h"
#include "level/timer/time_manager.h"
#include "level/timer/time_signals.h"
#include "save/save_manager.h"
#include "save/save_signals.h"
#include "save/storage/save_storage.h"
#include "social/achievements/achievement_signals.h"

namespace Game {

namespace {

// As long as the engine's own waits are patient, for each level.
constexpr double LevelPatienceSeconds = 1200;
// The default keeps the steps of the simulation as fine as a player's frames.
constexpr float HonestScale = 4;

/// What happened during the level now in play, heard on its own bus.
class LevelRecord final : public Owner {
public:
    void Follow(DiContainer& level) {
        _level = &level;
        _extraTime = 0;
        _rescues = 0;
        level.GetSignalBus().Subscribe<IncreaseLevelTimeSignal>(
            this, [this](const IncreaseLevelTimeSignal& signal) { _extraTime += signal.Value; });
        level.GetSignalBus().Subscribe<DeadlockSignal>(this, [this] { ++_rescues; });
    }
    bool IsFollowing(const DiContainer* level) const { return _level == level; }
    /// Time that the level's own signals do not tell of, such as the free extra time that the bot takes.
    void AddExtraTime(float seconds) { _extraTime += seconds; }
    /// The level ended: the next one is followed afresh, even when its container takes the same place in memory.
    void Forget() { _level = nullptr; }

    /// "level 3 won in 71.5 s of 150, extra time 0, rescues 0", "challenge level 7 won in ..." for a challenge, and
    /// "strike-five level 0 won in ..." for a level of the strike-five event, and "seasonal level 0 won in ..." for one
    /// of the seasonal event, by the event's own numbering.
    std::string Describe(const ISaveStorage& save, const std::string& outcome) const {
        const TimeManager* time = _level ? _level->TryResolve<TimeManager>() : nullptr;
        const float full = time ? time->GetFullTime() : 0;
        const float used = time ? full + _extraTime - static_cast<float>(time->GetRestTime()) : 0;
        return Format("{0} {1} in {2} s of {3}, extra time {4}, rescues {5}", NameLevel(save), outcome,
                      std::round(used * 10) / 10, full, _extraTime, _rescues);
    }

private:
    static std::string NameLevel(const ISaveStorage& save) {
        switch (save.GetTypeLevel()) {
            case ELevelType::Random:
                return Format("challenge level {0}", save.GetRandomLevel() + 1);
            case ELevelType::Strike5:
                return Format("strike-five level {0}", save.GetStrikeLevel());
            case ELevelType::Halloween:
                return Format("seasonal level {0}", save.GetHalloweenLevel());
            default:
                return Format("level {0}", save.GetCurrentLevel() + 1);
        }
    }

    DiContainer* _level = nullptr;
    float _extraTime = 0;
    int _rescues = 0;
};

/// The levels that have ended, in order, and how far the results of the won ones have been saved. The win sequence
/// counts a won level a moment after the victory: it tells of the completed level (the achievement that every win
/// sends) and asks for the write that keeps its record, the next level and its coins, at the end of that frame.
class EndedLevels final : public Owner {
public:
    void Follow(SignalBus& bus) {
        bus.Subscribe<AchievementEventSignal>(this, [this](const AchievementEventSignal& signal) {
            if (signal.EventType == EAchievementEventType::LevelComplete) {
                _isResultToSave = true;
            }
        });
        bus.Subscribe<PostSaveSignal>(this, [this] {
            // A write that the device refused is the game's to try again; the result is as saved as it gets.
            if (_isResultToSave) {
                _isResultToSave = false;
                ++_savedWins;
            }
        });
    }
    void Leave(SignalBus& bus) {
        bus.Unsubscribe<AchievementEventSignal>(this);
        bus.Unsubscribe<PostSaveSignal>(this);
    }

    void Add(std::string line, bool isWin) { _levels.push_back({std::move(line), isWin}); }
    size_t Count() const { return _levels.size(); }
    const std::string& Line(size_t index) const { return _levels[index].Line; }
    /// The first `count` levels have ended, and the results of those won are saved.
    bool IsSettled(size_t count) const {
        if (_levels.size() < count) {
            return false;
        }
        const auto wins = std::count_if(_levels.begin(), _levels.begin() + static_cast<std::ptrdiff_t>(count),
                                        [](const Level& level) { return level.IsWin; });
        return _savedWins >= wins;
    }

private:
    struct Level {
        std::string Line;
        bool IsWin = false;
    };

    std::vector<Level> _levels;
    bool _isResultToSave = false;
    std::ptrdiff_t _savedWins = 0;
};

struct BotRun {
    int Count = 0;
    float Scale = HonestScale;
    bool IsPatient = false;
};

BotRun ExpectRun(const ScriptLine& line) {
    const bool isPatient = line.Count() == 3 && line.Word(2) == "patient";
    if (line.Count() < 1 || line.Count() > 3 || (line.Count() == 3 && !isPatient)) {
        throw ScriptError(
            "bot N [SCALE [patient]]: how many levels, the time scale of play, and whether to take extra "
            "time as often as it is offered");
    }
    const BotRun run{.Count = static_cast<int>(line.Amount(0)),
                     .Scale = line.Count() >= 2 ? static_cast<float>(line.Amount(1)) : HonestScale,
                     .IsPatient = isPatient};
    if (run.Count < 1 || run.Scale <= 0 || run.Scale > Time::MaxScale) {
        throw ScriptError(
            Format("bot {0}: at least one level, at a scale above 0 and up to {1}", line.Rest(), Time::MaxScale));
    }
    return run;
}

Routine PlayLevels(ScriptLine line) {
    const BotRun run = ExpectRun(line);
    co_await GetPastTheStart();
    DiContainer& project = *Scenes::GetProjectContainer();
    SignalBus& bus = project.GetSignalBus();
    ISaveManager& save = project.Resolve<ISaveManager>();
    GameManager& game = project.Resolve<GameManager>();

    const auto ended = std::make_shared<EndedLevels>();
    const auto record = std::make_shared<LevelRecord>();
    const auto listener = std::make_shared<Owner>();
    ended->Follow(bus);
    bus.Subscribe<GameStateChangedSignal>(listener.get(), [&save, ended, record](const GameStateChangedSignal& signal) {
        if (signal.NewGameState == GameState::Victory) {
            ended->Add(record->Describe(save.GetActiveStorage(), "won"), true);
            record->Forget();
        } else if (signal.NewGameState == GameState::GameOver) {
            // Play may go on with extra time, and its count with it.
            ended->Add(record->Describe(save.GetActiveStorage(), "lost"), false);
        }
    });
    bus.Subscribe<BotExtraTimeSignal>(
        listener.get(), [record](const BotExtraTimeSignal& signal) { record->AddExtraTime(signal.Seconds); });
    bus.Subscribe<BotLevelFailedSignal>(listener.get(), [&save, ended, record] {
        ended->Add(record->Describe(save.GetActiveStorage(), "given up"), false);
        record->Forget();
    });

    BotSystem& bot = project.Resolve<BotSystem>();
    bot.SetPatient(run.IsPatient);
    bus.Fire(DevModeCommandSignal{ECommand::AutoplayRestart, std::vector<std::any>{true}});
    bus.Fire(DevModeCommandSignal{ECommand::Autoplay, std::nullopt});

    const auto count = static_cast<size_t>(run.Count);
    size_t printed = 0;
    double deadline = Time::Unscaled() + LevelPatienceSeconds;
    // The command returns once the last level has ended and a won level's result is saved, so that what the script
    // does next finds the save as the level left it.
    while (!ended->IsSettled(count)) {
        if (game.GetCurrentState() == GameState::Gameplay) {
            Time::SetScale(run.Scale);
            DiContainer* level = BotActions::FindLevelContainer();
            if (level && !record->IsFollowing(level)) {
                record->Follow(*level);
            }
        }
        for (; printed < ended->Count() && printed < count; ++printed) {
            std::cout << ended->Line(printed) << std::endl;
            deadline = Time::Unscaled() + LevelPatienceSeconds;
        }
        if (Time::Unscaled() >= deadline) {
            throw ScriptError(Format("no level ended within {0} s", LevelPatienceSeconds));
        }
        co_await EndOfFrame{};
    }
    for (; printed < count; ++printed) {
        std::cout << ended->Line(printed) << std::endl;
    }
    ended->Leave(bus);
    bus.Unsubscribe<GameStateChangedSignal>(listener.get());
    bus.Unsubscribe<BotLevelFailedSignal>(listener.get());
    bus.Unsubscribe<BotExtraTimeSignal>(listener.get());
    // The bot plays on to the end of the levels, where it stops instead of starting them again, so that what the
    // script does next finds the game as the levels left it.
    bus.Fire(DevModeCommandSignal{ECommand::AutoplayRestart, std::vector<std::any>{false}});
    bot.SetPatient(false);
}

const ScriptCommand botCommand("bot", "N [SCALE [patient]]", &PlayLevels);

}  // namespace

}  // namespace Game
