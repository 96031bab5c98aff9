/*
 * Reports reached achievements to the game service. Progress marked reliable goes into a queue
 * kept in the save, and Tick sends its head, one report at a time, with a pause after each answer.
 * Other progress is sent once, straight from the signal. _isInProgress keeps a second report from
 * starting, _waitTime spaces the attempts, and _isIdle tells a pause for an empty queue from one
 * after an answer.
 */
#include "social/achievements/social_interface_achievement_handler.h"

#include <algorithm>
#include <utility>

#include "backend/backend_manager.h"
#include "core/context/configs.h"
#include "core/logging/game_log_tag.h"
#include "core/logging/log.h"
#include "engine/container/signal_bus.h"
#include "engine/data/format.h"
#include "engine/runtime/time.h"
#include "save/save_manager.h"
#include "services/achievements/server_achievement_service.h"
#include "social/achievements/achievement_queue.h"
#include "social/achievements/achievement_signals.h"

namespace Game {

namespace {

/// The builds whose stores come with a platform game service to take the reports.
bool HasGameService() {
    const Configs& configs = Configs::Get();
    return configs.IsAppStore || configs.IsAmazon || configs.IsGoogle;
}

}  // namespace

void SocialInterfaceAchievementHandler::Construct() {
    // The service gets a function and not an id, because the player may sign in only after this
    // object is built.
    _gameService = std::make_unique<Services::ServerAchievementService>(*_serviceUrl, [this] { return Player(); });
    _signalBus->Subscribe(this, &SocialInterfaceAchievementHandler::OnAchievementProgress);
}

void SocialInterfaceAchievementHandler::Dispose() {
    _signalBus->UnsubscribeAll(this);
}

std::string SocialInterfaceAchievementHandler::Player() const {
    return _backendManager->IsAuthenticated() ? _backendManager->AuthDescription().userDescription.id : std::string();
}

void SocialInterfaceAchievementHandler::OnAchievementProgress(const AchievementProgressSignal& signal) {
    // The casts come before the division, which would otherwise drop the fraction: 3 of 10 would
    // be logged as 0 and not 0.3.
    const float progress = static_cast<float>(signal.Count) / static_cast<float>(signal.MaxCount);
    Log::Trace(GameLogTag::Social, "Achievements: Achievement info: id:" + signal.AchievementId + ", " +
                                       Format("reliable:{0}, ", signal.Reliable) +
                                       Format("progress:{0} = {1}/{2}", progress, signal.Count, signal.MaxCount));
    if (signal.Count < signal.MaxCount) {
        Log::TraceFormat(GameLogTag::Social,
                         "Achievements: Achievement progress detected, but not unlocked. {0} = {1}/{2}",
                         signal.AchievementId, signal.Count, signal.MaxCount);
        return;
    }
    // The scale is percent. A counter of 12 for a target of 10 gives 1.2, is cut to 1 and reported
    // as 100.
    const float value = std::clamp(progress, 0.0F, 1.0F) * 100;
    if (!signal.Reliable) {
        // A single attempt: if it is rejected or refused, nothing is kept to repeat it.
        ReportAchievementProgress(signal.SocialId, signal.AchievementId, value).IgnoreRejection();
        return;
    }
    Log::Trace(GameLogTag::Social, "Achievements: Added record: " + signal.AchievementId + ":" + signal.SocialId);
    ISaveStorage& save = _saveManager->GetActiveStorage();
    // The queue is a value of its own, so an added record reaches the save only through
    // SetAchievementsQueue.
    AchievementQueue queue = save.GetAchievementsQueue();
    queue.Enqueue(signal.SocialId, signal.AchievementId, value);
    save.SetAchievementsQueue(queue);
    // Only the pause for an empty queue is cut short, so the next Tick finds the new record. After
    // a rejected or refused report _isIdle is false and the wait runs its full time.
    if (std::exchange(_isIdle, false)) {
        _waitTime = 0;
    }
}

void SocialInterfaceAchievementHandler::Tick() {
    // While a report is under way the head must stay in place, since OnHeadAnswered removes
    // whatever stands first.
    if (_isInProgress) {
        return;
    }
    if (_waitTime > 0) {
        _waitTime -= Time::Delta();
        return;
    }
    ISaveStorage& save = _saveManager->GetActiveStorage();
    AchievementQueue queue = save.GetAchievementsQueue();
    AchievementQueueRecord head;
    // Reading the queue decodes the saved text, so an empty one is not read again every frame.
    _isIdle = !queue.Peek(head);
    if (_isIdle) {
        _waitTime = IdlePause;
        return;
    }
    if (head.SocialId.empty()) {
        // The service could never take it, and it would hold every report behind it for ever.
        queue.Dequeue(head);
        save.SetAchievementsQueue(queue);
        Log::TraceWarning(GameLogTag::Social,
                          "Achievements: Dropped a record without a social id: " + head.AchievementId);
        return;
    }
    SendHead(head);
}

void SocialInterfaceAchievementHandler::SendHead(const AchievementQueueRecord& head) {
    // Set before the report starts. An answer that came at once would otherwise clear the flag
    // first, and setting it afterwards would stop the queue for good.
    _isInProgress = true;
    ReportAchievementProgress(head.SocialId, head.AchievementId, head.AchievementValue)
        .Then(this, &SocialInterfaceAchievementHandler::OnHeadAnswered)
        .Catch(this, [this](const std::exception_ptr& /*error*/) { _waitTime = RejectedPause; })
        .Finally(this, [this] { _isInProgress = false; });
}

void SocialInterfaceAchievementHandler::OnHeadAnswered(bool isTaken) {
    // The queue as it is now: records added meanwhile stay, and the head is still the one that was sent.
    ISaveStorage& save = _saveManager->GetActiveStorage();
    AchievementQueue queue = save.GetAchievementsQueue();
    AchievementQueueRecord sent;
    // A save taken from the cloud meanwhile may have brought an empty queue: then nothing goes back into it.
    if (queue.Dequeue(sent) && !isTaken) {
        queue.Enqueue(sent);
    }
    Log::TraceFormat(GameLogTag::Social, "Achievements: Queue records: {0}", queue.Records.size());
    save.SetAchievementsQueue(queue);
    _waitTime = isTaken ? TakenPause : RefusedPause;
}

Promise<bool> SocialInterfaceAchievementHandler::ReportAchievementProgress(const std::string& socialId,
                                                                           const std::string& achievementId,
                                                                           float progress) {
    // Rejected means that the service was not asked at all, while a promise resolved with false
    // means that it was asked and refused. The two lead to different pauses and a different place
    // in the queue.
    if (!HasGameService() || socialId.empty() || !_gameService->IsAuthenticated()) {
        return Promise<bool>::Rejected(std::runtime_error("Must authenticate first"));
    }
    Log::TraceFormat(GameLogTag::Social, "Achievements: Start push progress: {0}:{1} = {2}", achievementId, socialId,
                     progress);
    Promise<bool> answer;
    // Captured by value, because the answer may come after this method has returned and its
    // reference parameters are gone.
    _gameService->ReportProgress(socialId, progress, [answer, achievementId, socialId, progress](bool success) {
        Log::TraceFormat(GameLogTag::Social, "Achievements: Reported progress: {0}:{1} = {2}, success: {3}",
                         achievementId, socialId, progress, success);
        answer.Resolve(success);
    });
    return answer;
}

}  // namespace Game
