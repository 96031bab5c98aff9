#pragma once

#include <memory>
#include <utility>

#include "core/prelude.h"
#include "services/notifications/notification_platform.h"

namespace Game {

class IGameAnalyticsGroup;
class ISaveManager;
struct ApplicationPauseSignal;
struct CancelLocalNotificationSignal;
struct DevModeCommandSignal;
struct ScheduleLocalNotificationSignal;

/// Keeps the table of planned local notifications. It reaches the platform only when the game goes to the
/// background, moved into the allowed hours, and whatever was posted is withdrawn when the game comes back, so
/// that the player is reminded only of what still holds while away.
///
///     _signalBus->Fire(ScheduleLocalNotificationSignal{"energyrestored", title, text, restoreTime});
class AndroidLocalNotificationSystem final : public Service, public ITickable, public IDisposable {
public:
    static constexpr char ChannelId[] = "default_channel_id";
    /// Notifications due sooner than this when the table is posted are not worth posting.
    static constexpr double PostMarginSeconds = 10;

    using PlannedNotification = std::pair<std::string, Services::PlatformNotification>;

    void ScheduleNotification(const std::string& id, const std::string& title, const std::string& text,
                              Engine::DateTime time);
    void CancelNotification(const std::string& id);
    /// In the order in which they were planned.
    const std::vector<PlannedNotification>& GetPlanned() const { return _planned; }
    Services::INotificationPlatform& GetPlatform() { return *_platform; }

    /// The hour window: a time before `MinHour` moves on to it on the same day, one after `MaxHour` to `MinHour` on
    /// the next; minutes and seconds stay.
    static Engine::DateTime ShiftIntoHours(Engine::DateTime time, int minHour, int maxHour);

    void Tick() override;
    void Dispose() override;

private:
    void Construct() override;
    void RegisterChannel();
    void WritePlannedRecord();
    void DropPassed();
    void PostAll();
    void Trace(const std::string& message) const;

    void OnSchedule(const ScheduleLocalNotificationSignal& signal);
    void OnCancel(const CancelLocalNotificationSignal& signal);
    void OnApplicationPause(const ApplicationPauseSignal& signal);
    void OnDevModeCommand(const DevModeCommandSignal& signal);
    void OnReceived(const std::string& intentData);

    std::vector<PlannedNotification> _planned;
    std::unique_ptr<Services::INotificationPlatform> _platform;

    Inject<int> _minHour{"MinHour"};
    Inject<int> _maxHour{"MaxHour"};
    Inject<bool> _isLogging{"IsLogging"};
    Inject<SignalBus> _signalBus;
    Inject<IGameAnalyticsGroup> _analyticsGroup;
    Inject<ISaveManager> _saveManager;
};

}  // namespace Game
