/*
 * Plans local notifications in memory and hands them to the platform only while the game is
 * paused. Signals add, replace or cancel entries by id; a pause posts the table and a resume
 * withdraws the posts, while entries still ahead stay planned. The table is therefore the source
 * of truth, and the platform can be cleared and filled from it again. A received notification
 * comes back through the platform's callback and goes on to analytics and the signal bus.
 */
#include "social/notifications/android_local_notification_system.h"

#include <algorithm>

#include "analytics/game_analytics.h"
#include "core/logging/game_log_tag.h"
#include "core/logging/log.h"
#include "devtools/mode/dev_mode_signals.h"
#include "engine/container/signal_bus.h"
#include "engine/runtime/time.h"
#include "level/states/game_state_signals.h"
#include "save/save_manager.h"
#include "services/notifications/desktop_notification_platform.h"
#include "social/notifications/local_notification_signals.h"

namespace Game {

namespace {

constexpr char AppName[] = "Brassvale";

std::string ShortDateTime(Engine::DateTime time) {
    return time.ToString("MM/dd/yyyy") + " " + time.ToString("HH:mm");
}

}  // namespace

void AndroidLocalNotificationSystem::Construct() {
    _platform = std::make_unique<Services::DesktopNotificationPlatform>(AppName, [](const std::string& reason) {
        Log::TraceWarning(GameLogTag::Notification, "Notifications cannot be shown on this desktop: " + reason);
    });
    // The table is still empty here, so withdrawing everything at start loses no planned entry.
    _platform->CancelAll();
    RegisterChannel();
    // The callback captures this object, which is why Dispose clears it.
    _platform->OnReceived = [this](const std::string& intentData) { OnReceived(intentData); };
    _signalBus->Subscribe(this, &AndroidLocalNotificationSystem::OnSchedule);
    _signalBus->Subscribe(this, &AndroidLocalNotificationSystem::OnCancel);
    _signalBus->Subscribe(this, &AndroidLocalNotificationSystem::OnApplicationPause);
    _signalBus->Subscribe(this, &AndroidLocalNotificationSystem::OnDevModeCommand);
}

void AndroidLocalNotificationSystem::RegisterChannel() {
    _platform->RegisterChannel({.Id = ChannelId,
                                .Name = "Default Channel",
                                .Description = "Generic notifications",
                                .Importance = 4,
                                .CanBypassDnd = false,
                                .CanShowBadge = false,
                                .EnableLights = false,
                                .EnableVibration = false,
                                .VibrationPattern = {}});
}

void AndroidLocalNotificationSystem::Dispose() {
    WritePlannedRecord();
    _signalBus->UnsubscribeAll(this);
    _platform->OnReceived = nullptr;
}

void AndroidLocalNotificationSystem::Tick() {
    _platform->Update(Time::LocalNow());
}

// Only whole hours are added, and both bounds are inside the window. With 8 and 21, 06:15 gains 2
// hours and becomes 08:15; 23:40 gains 8 - 23 + 24 = 9 and becomes 08:40 the next day; 21:59
// stays.
Engine::DateTime AndroidLocalNotificationSystem::ShiftIntoHours(Engine::DateTime time, int minHour, int maxHour) {
    const int hour = time.Hour();
    if (hour < minHour) {
        return time.AddHours(minHour - hour);
    }
    if (hour > maxHour) {
        return time.AddHours(minHour - hour + 24);
    }
    return time;
}

void AndroidLocalNotificationSystem::ScheduleNotification(const std::string& id, const std::string& title,
                                                          const std::string& text, Engine::DateTime time) {
    // Dropping the former entry keeps ids unique in the table, so planning an id again replaces it
    // and moves it to the end.
    CancelNotification(id);
    // Senders give the wall-clock time, some as a time of the device's zone and some as UTC moved by it: the hour
    // that the clock shows is what counts, so both become the moment that the device's clock shows it.
    const Engine::DateTime wallClock = time.AssumingZone(Time::ZoneOffsetMinutes());
    // FireTime is stored already shifted, so later steps compare and post the shifted time. The id
    // travels as IntentData and is what OnReceived gets back.
    const Services::PlatformNotification notification{
        .Title = title,
        .Text = text,
        .FireTime = ShiftIntoHours(wallClock, *_minHour, *_maxHour),
        .SmallIcon = "notification",
        .LargeIcon = "notification_large",
        .IntentData = id,
    };
    Trace("Schedule notification: " + id + " on time: " + ShortDateTime(notification.FireTime));
    _planned.emplace_back(id, notification);
}

void AndroidLocalNotificationSystem::CancelNotification(const std::string& id) {
    // The first match is enough, since ScheduleNotification keeps one entry for each id. An
    // unknown id is ignored.
    const auto planned = std::ranges::find(_planned, id, &PlannedNotification::first);
    if (planned != _planned.end()) {
        Trace("Cancel notification: " + id);
        _planned.erase(planned);
    }
}

void AndroidLocalNotificationSystem::WritePlannedRecord() {
    if (_planned.empty()) {
        return;
    }
    std::string record;
    for (const auto& [id, notification] : _planned) {
        // Two entries give "a | a, b | b", as the intent data equals the id.
        record += (record.empty() ? "" : ", ") + id + " | " + notification.IntentData;
    }
    _saveManager->GetActiveStorage().SetPlannedNotifications(record);
}

void AndroidLocalNotificationSystem::DropPassed() {
    // The limit itself is dropped too: at 12:00:00 an entry for 12:00:10 goes and one for 12:00:11
    // stays.
    const Engine::DateTime limit = Time::LocalNow().AddSeconds(PostMarginSeconds);
    std::erase_if(_planned, [&](const PlannedNotification& planned) { return planned.second.FireTime <= limit; });
}

void AndroidLocalNotificationSystem::PostAll() {
    for (const auto& [id, notification] : _planned) {
        Trace("Post notification: " + id + " on time: " + ShortDateTime(notification.FireTime));
        _platform->Post(notification, ChannelId);
    }
}

void AndroidLocalNotificationSystem::OnApplicationPause(const ApplicationPauseSignal& signal) {
    if (signal.Flag) {
        Log::Trace(GameLogTag::Notification, "Sync notifications in background.");
        // Written before DropPassed, so the record also names the entries that are about to be
        // dropped as due.
        WritePlannedRecord();
        DropPassed();
        // Clearing before PostAll keeps an entry from being posted twice when one pause follows
        // another.
        _platform->CancelAll();
        PostAll();
    } else {
        // The future ones stay planned and are posted again at the next pause.
        DropPassed();
        _platform->CancelAll();
    }
}

void AndroidLocalNotificationSystem::OnDevModeCommand(const DevModeCommandSignal& signal) {
    if (signal.Command != ECommand::RescheduleNotifications) {
        return;
    }
    const Engine::DateTime now = Time::LocalNow();
    for (size_t index = 0; index < _planned.size(); ++index) {
        // Gives 20, 30, 40 seconds from now in table order, without the hour window. The first one
        // outlasts DropPassed only if the game is paused within 10 seconds.
        _planned[index].second.FireTime = now.AddSeconds(20 + 10 * static_cast<double>(index));
    }
}

void AndroidLocalNotificationSystem::OnSchedule(const ScheduleLocalNotificationSignal& signal) {
    ScheduleNotification(signal.NotificationId, signal.Title, signal.Text, signal.Time);
}

void AndroidLocalNotificationSystem::OnCancel(const CancelLocalNotificationSignal& signal) {
    CancelNotification(signal.NotificationId);
}

void AndroidLocalNotificationSystem::OnReceived(const std::string& intentData) {
    _analyticsGroup->PushNotificationClick(intentData);
    _signalBus->Fire(LocalNotificationReceived{intentData});
}

void AndroidLocalNotificationSystem::Trace(const std::string& message) const {
    // The flag silences only messages sent through here; the pause message and the platform's
    // warning go to Log directly.
    if (*_isLogging) {
        Log::Trace(GameLogTag::Notification, message);
    }
}

}  // namespace Game
