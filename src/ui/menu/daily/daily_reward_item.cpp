/*
 * Shows one day of the daily rewards, either at rest or while it is being opened. Invalidate puts
 * everything into the resting state for the current day. For an opening, PrepareForOpening makes
 * the rewards transparent, and Open starts a chain in which each completed clip calls the next
 * step: the opening figure, the flash of the light, then the ShowRewards routine, which reveals
 * the slots one by one. _isOpened links the two halves: it selects where the rewards are read
 * from, and turns true at the end of the reveal.
 */
#include "ui/menu/daily/daily_reward_item.h"

#include <algorithm>

#include "core/localization/localization_system.h"
#include "core/logging/log.h"
#include "core/routines/async_manager.h"
#include "engine/animation/figure_graphic.h"
#include "engine/async/waits.h"
#include "engine/container/signal_bus.h"
#include "engine/data/enum.h"
#include "engine/data/fields.h"
#include "engine/data/format.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "engine/tween/tweens.h"
#include "engine/ui/images/image.h"
#include "fx/audio/ui_audio_signals.h"
#include "meta/bonuses/bonus_manager.h"
#include "meta/boosters/booster_manager.h"
#include "meta/chests/chest_manager.h"
#include "meta/currency/coin_manager.h"
#include "meta/daily/daily_rewards_manager.h"
#include "meta/lives/energy_manager.h"
#include "meta/rewards/enum_extensions.h"
#include "save/save_manager.h"
#include "save/storage/save_storage.h"
#include "ui/game/rewards/reward_icon.h"
#include "ui/menu/chest/reward_text.h"

namespace Game {

namespace {

/// Seconds between two rewards revealed.
constexpr float RevealInterval = 0.2f;
// Equal to RevealInterval, so a reward has about reached full opacity when the next one begins to
// appear.
constexpr float FadeSeconds = 0.2f;
/// The mark is stamped from a tenth of its size.
constexpr float MarkStartScale = 0.1f;

}  // namespace

const ComponentType<DailyRewardItem> dailyRewardItemType;

void DailyRewardItem::RewardSlot::Describe(Fields& fields) {
    fields("Slot", Slot);
    fields("Icon", Icon);
    fields("CountValue", CountValue);
}

void DailyRewardItem::Describe(Fields& fields) {
    fields("Day", _day);
    fields("DayText", _dayText);
    fields("OpenAnimationObject", _openAnimationObject);
    fields("OpenAnimation", _openAnimation);
    fields("OpenAnimationName", _openAnimationName);
    fields("FlashAnimation", _flashAnimation);
    fields("FlashAnimationName", _flashAnimationName);
    fields("LightAnimation", _lightAnimation);
    fields("LightAnimationFlashName", _lightAnimationFlashName);
    fields("LightAnimationIdleName", _lightAnimationIdleName);
    fields("MarkIcon", _markIcon);
    fields("RewardSlots", _rewardSlots);
    fields("ForegroundImage", _foregroundImage);
}

void DailyRewardItem::Construct() {
    _openAnimationObject->SetActive(false);
}

SceneObject* DailyRewardItem::MarkObject() const {
    return _markIcon ? &_markIcon->Object() : nullptr;
}

SceneObject* DailyRewardItem::ForegroundObject() const {
    return _foregroundImage ? &_foregroundImage->Object() : nullptr;
}

void DailyRewardItem::Localize() {
    _dayText->SetText(_localizationSystem->_("ui.window.daily_rewards.day", {Format("{0}", static_cast<int>(_day))}));
    // The times of infinite lives and boosters are written in the language's own units.
    const size_t shown = std::min(_rewards.size(), _rewardSlots.size());
    for (size_t index = 0; index < shown; ++index) {
        _rewardSlots[index].CountValue->SetText(FormatCount(_rewards[index]));
    }
}

// The day's state

void DailyRewardItem::Invalidate() {
    // A reveal still running would go on fading slots in and set _isOpened at its end, over the
    // state that is built here.
    _showRewards.Stop();
    // With the manager at day 3, day 2 is opened and day 3 is not yet. ReadRewards looks at this
    // flag, so it has to be set first.
    _isOpened = _day < _dailyRewardsManager->GetDay();
    _rewards = ReadRewards();
    for (size_t index = 0; index < _rewardSlots.size(); ++index) {
        const RewardSlot& slot = _rewardSlots[index];
        const bool isUsed = index < _rewards.size();
        slot.Slot->SetActive(isUsed);
        if (!isUsed) {
            continue;
        }
        Tweens::Complete(slot.Slot);
        slot.Slot->SetLocalScale({1, 1, 1});
        slot.Icon->SetSprite(GetRewardIcon(_rewards[index].ItemType));
        // Undoes the transparency of PrepareForOpening. The text keeps its own colour and only
        // gets its alpha back, whereas the icon returns to plain white.
        slot.Icon->SetColor(Color::White());
        slot.CountValue->SetText(FormatCount(_rewards[index]));
        slot.CountValue->SetColor(slot.CountValue->GetColor().WithAlpha(1));
    }
    _flashAnimation->Object().SetActive(false);
    _lightAnimation->Object().SetActive(false);
    _flashAnimation->Reset();
    _lightAnimation->Reset();
    _markIcon->Object().SetActive(_isOpened);
    _markIcon->Object().SetLocalScale(Vector3(1, 1, 1));
    _foregroundImage->Object().SetActive(!_isOpened);
    Localize();
}

// An opened day shows what the save says was received, which need not match what the chest manager
// gives for that day now. Without such a record, or for a day still closed, the chest manager's
// reward is used.
std::vector<ChestSetItem> DailyRewardItem::ReadRewards() const {
    if (_isOpened) {
        std::vector<ChestSetItem> received = _saveManager->GetActiveStorage().GetReceivedDailyRewards(_day);
        if (!received.empty()) {
            return received;
        }
    }
    return _chestManager->GetDailyReward(_day);
}

std::string DailyRewardItem::FormatCount(const ChestSetItem& item) const {
    return RewardText::FormatSlotText(*_localizationSystem, item);
}

Asset<Sprite> DailyRewardItem::GetRewardIcon(ChestSetItemType type) const {
    const RewardIcon icons{.Coins = _coinManager.Get(),
                           .Energy = _energyManager.Get(),
                           .Bonuses = _bonusManager.Get(),
                           .Boosters = _boosterManager.Get(),
                           .CoinPicture = RewardIcon::ECoins::Single};
    // A type without a picture is logged and yields an empty asset, so the slot is still filled in
    // and its count still shows.
    if (Asset<Sprite> icon = icons.Find(type)) {
        return icon;
    }
    Log::TraceErrorFormat(GameLogTag::DailyReward, "Reward icon for type {0} not found", EnumName(type));
    return {};
}

// Opening

void DailyRewardItem::PrepareForOpening() {
    // Only the alpha goes to 0 and the slots stay active, because ShowRewards fades icons and
    // texts back to 1 and skips a text whose object is inactive.
    for (const RewardSlot& slot : _rewardSlots) {
        slot.Icon->SetColor(Color::White().WithAlpha(0));
        slot.CountValue->SetColor(slot.CountValue->GetColor().WithAlpha(0));
    }
}

void DailyRewardItem::Open() {
    _foregroundImage->Object().SetActive(false);
    // The opening figure is a separate object, so it is brought to this day's place before it is
    // switched on.
    _openAnimationObject->SetPosition(Object().GetPosition());
    _openAnimationObject->SetActive(true);
    _openAnimation->Reset();
    PlayOnce(_openAnimation, _openAnimationName, [this] { OnOpenAnimationComplete(); });
    _signalBus->Fire(UIAudioPlaySignal{.Clip = EUIAudioClip::DailyRewardDayOpens});
}

void DailyRewardItem::OnOpenAnimationComplete() {
    _openAnimationObject->SetActive(false);
    _lightAnimation->Object().SetActive(true);
    PlayOnce(_lightAnimation, _lightAnimationFlashName, [this] { OnLightFlashComplete(); });
}

void DailyRewardItem::OnLightFlashComplete() {
    _signalBus->Fire(UIAudioPlaySignal{.Clip = EUIAudioClip::DailyRewardItemLight});
    // The idle clip is optional: without it the light merely has nothing queued after its flash,
    // and no error is logged. The reveal below starts either way.
    if (_lightAnimation->HasClip(_lightAnimationIdleName)) {
        _lightAnimation->Queue(_lightAnimationIdleName, true);
    }
    // Ends an earlier reveal, so that two routines never animate the same slots at once.
    _showRewards.Stop();
    _showRewards = _asyncManager->StartRoutine(ShowRewards().EndsWith(this));
}

Routine DailyRewardItem::ShowRewards() {
    for (const RewardSlot& slot : _rewardSlots) {
        // A pop left over from before is finished first, so that it does not pull at the scale
        // together with the new one.
        Tweens::Complete(&slot.Icon->Object());
        Pop(this, &slot.Icon->Object());
        Tweens::Fade(this, slot.Icon, 1, FadeSeconds);
        if (slot.CountValue->Object().IsActiveSelf()) {
            Tweens::Complete(&slot.CountValue->Object());
            Pop(this, &slot.CountValue->Object());
            Tweens::Fade(this, slot.CountValue, 1, FadeSeconds);
        }
        _signalBus->Fire(UIAudioPlaySignal{.Clip = EUIAudioClip::DailyRewardItemScale});
        co_await Seconds(RevealInterval);
    }
    // Reached only when the routine runs to its end, one interval after the last slot: with 3
    // slots, about 0.6 seconds after the start. A reveal stopped by Invalidate leaves the flag as
    // Invalidate sets it.
    _isOpened = true;
}

void DailyRewardItem::ShowMark() {
    SceneObject& mark = _markIcon->Object();
    mark.SetActive(true);
    // The pop ends at scale 1 wherever it starts, so the mark grows from this small size to its
    // full one.
    mark.SetLocalScale(Vector3(MarkStartScale, MarkStartScale, 1));
    Tweens::Complete(&mark);
    Pop(this, &mark);
    _signalBus->Fire(UIAudioPlaySignal{.Clip = EUIAudioClip::DailyRewardMark});
}

void DailyRewardItem::DoFlashSequence() {
    SceneObject& flash = _flashAnimation->Object();
    flash.SetActive(true);
    // The capture refers to the scene object itself and not to the local name, so it still holds
    // when the clip ends after this method has returned.
    PlayOnce(_flashAnimation, _flashAnimationName, [&flash] { flash.SetActive(false); });
    _signalBus->Fire(UIAudioPlaySignal{.Clip = EUIAudioClip::DailyRewardFlash});
    for (const RewardSlot& slot : _rewardSlots) {
        Pop(this, &slot.Icon->Object());
        if (slot.CountValue->Object().IsActiveSelf()) {
            Pop(this, &slot.CountValue->Object());
        }
    }
}

// Three scalings in a row: up in 0.2 seconds, down in downSeconds, then back to 1 in 0.15. The
// whole takes at least 0.35 seconds, longer than RevealInterval, so during a reveal the pops of
// neighbouring slots overlap.
TweenSequence DailyRewardItem::Pop(const Owner* owner, SceneObject* object, float downSeconds) {
    return Tweens::Sequence(owner)
        .Append(Tweens::Scale(owner, object, PopUp, 0.2f))
        .Append(Tweens::Scale(owner, object, PopDown, downSeconds))
        .Append(Tweens::Scale(owner, object, 1.0f, 0.15f));
}

// Every step of the opening hangs on this callback, so it is arranged on both paths. If the
// opening figure lacks its clip, for example, OnOpenAnimationComplete is still called and the
// rewards still appear.
void DailyRewardItem::PlayOnce(Engine::FigureGraphic* graphic, std::string_view clip,
                               std::function<void()> onComplete) {
    // A figure without the clip would never complete it; the day goes on at once instead of standing still.
    if (!graphic->HasClip(clip)) {
        Log::TraceErrorFormat(GameLogTag::DailyReward, "DailyRewardItem: The figure has no clip {0}", clip);
        Tweens::DelayedCall(graphic, 0, std::move(onComplete));
        return;
    }
    const TrackHandle entry = graphic->Play(clip, false);
    // The handler is added to the track of this one play, with the figure as its owner, so each
    // play brings its own follow-up.
    entry->OnComplete.Add(graphic, std::move(onComplete));
}

}  // namespace Game
