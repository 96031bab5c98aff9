#pragma once

#include <string>

#include "ui/menu/events/halloween/event_halloween_window.h"

namespace Engine {
class DateTime;
class TimeSpan;
}  // namespace Engine

namespace Game {

class FreeSpaceManager;
class LevelSettingsManager;
class NetworkManager;
class NetworkTimeManager;
class PackManager;

/// The seasonal story's greeting and briefing: the first showing greets, every later one shows the clues found so
/// far and the time left. Its continue starts the event's current level, downloading the seasonal pack when needed;
/// once every clue is found, or the event's time is over, it opens the accusation instead.
///
///     _menuWindowManager->Show<EventHalloweenBriefingWindow>({EventHalloweenWindowParam{event}});
class EventHalloweenBriefingWindow final : public EventHalloweenWindow {
public:
    /// "02:05:09" under a day, else the days and the counted word for them.
    static std::string FormatTimeLeft(const LocalizationSystem& localization, const Engine::TimeSpan& left);
    /// Whether the story has come to the naming of the culprit: every clue found, or the time over.
    static bool IsAccusationDue(const IEventHalloween& event, const Engine::DateTime& now);

    void Describe(Fields& fields) override;
    void OnUpdate() override;

    void OnContinueClick();
    Engine::DateTime GetCurrentDateTime() const;
    bool IsEvidenceShown() const;

protected:
    void OnShowBegin(const WindowArgs& args) override;
    void Localize() override;
    void OnClickContinue() override { OnContinueClick(); }

private:
    void StartCurrentLevel();
    void ShowAccusation();
    /// Through the menu's window manager, or the global one after a download.
    void ShowLevelBriefing(bool throughMenu);
    void RefreshTimeLeft();

    SceneObject* _evidanceGroup = nullptr;
    Engine::Text* _evidanceText = nullptr;
    Engine::Text* _briefingText = nullptr;
    /// The designers' label beside the time; the window leaves it as it is.
    Engine::Text* _timerText = nullptr;
    Engine::Text* _remainingTime = nullptr;

    std::shared_ptr<IEventHalloween> _event;

    Inject<PackManager> _packCollector;
    Inject<NetworkManager> _networkManager;
    Inject<FreeSpaceManager> _freeSpaceManager;
    Inject<LevelSettingsManager> _levelSettingsManager;
    InjectOptional<NetworkTimeManager> _networkTimeManager;
};

}  // namespace Game
