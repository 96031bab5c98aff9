/*
 * Keeps the list of shown popups, each paired with its provider, and lends them from a pool.
 * ShowHint first removes what the new popup replaces, then spawns, records and fades it in.
 * Removal drops the entry at once, while the popup itself returns to the pool only when its fade
 * has ended. TakeHint and ReturnHint bypass the list, so those popups are their caller's to give
 * back.
 */
#include "ui/level/hints/ui_hint_manager.h"

#include <algorithm>

#include "core/platform/game_platform_helper.h"
#include "engine/container/signal_bus.h"
#include "level/states/game_state_signals.h"
#include "ui/level/hints/hint_signals.h"

namespace Game {

namespace {

using HintType = UIHint::UIHintType;

}  // namespace

void UIHintManager::Initialize() {
    _signalBus->Subscribe(this, &UIHintManager::OnGameStateChanged);
    // RemoveAllHint has no parameter to deduce the signal from, so the type is named here.
    _signalBus->Subscribe<HideAllHintSignal>(this, &UIHintManager::RemoveAllHint);
}

void UIHintManager::Dispose() {
    _signalBus->UnsubscribeAll(this);
}

void UIHintManager::OnGameStateChanged(const GameStateChangedSignal& signal) {
    if (signal.NewGameState == GameState::GameOver || signal.NewGameState == GameState::Victory) {
        RemoveAllHint();
    }
}

UIHint* UIHintManager::GetHint(IHintProvider& provider, HintType type) {
    return &ShowHint(provider, type, false);
}

UIHint* UIHintManager::GetErrorHint(IHintProvider& provider, HintType type) {
    return &ShowHint(provider, type, true);
}

UIHintPopup& UIHintManager::ShowHint(IHintProvider& provider, HintType type, bool isQuickOnEveryPlatform) {
    if (!HasAnyFlag(type, HintType::NeedWater)) {
        // Only one popup of a kind shows at a time; water hints stand beside each other.
        const auto sameKind = std::ranges::find_if(
            _currentHints, [type](const Entry& entry) { return (entry.second->GetHintType() & type) == type; });
        if (sameKind != _currentHints.end()) {
            Remove(sameKind, true);
        }
    }
    // Searched only now, because the removal above may have erased an entry and invalidated
    // earlier iterators. It keeps a provider to one entry in the list.
    if (const auto own = Find(provider); own != _currentHints.end()) {
        Remove(own, true);
    }
    UIHintPopup& popup = _hintPool->Spawn(&provider, type);
    _currentHints.emplace_back(&provider, &popup);
    popup.FadeIn({}, FadeInDelay, isQuickOnEveryPlatform);
    return popup;
}

void UIHintManager::RemoveHint(IHintProvider& provider) {
    if (const auto own = Find(provider); own != _currentHints.end()) {
        Remove(own, true);
    }
}

void UIHintManager::RemoveHint(IHintProvider& provider, UIHint& hint) {
    // The pointer check keeps a late caller from removing the popup that replaced its own.
    if (const auto own = Find(provider); own != _currentHints.end() && own->second == &hint) {
        Remove(own, false);
    }
}

void UIHintManager::RemoveHint(UIHint& hint) {
    const auto shown =
        std::ranges::find(_currentHints, &hint, [](const Entry& entry) -> UIHint* { return entry.second; });
    if (shown != _currentHints.end()) {
        Remove(shown, false);
    }
}

UIHint* UIHintManager::GetActiveHint(const IHintProvider& provider) const {
    const auto own = std::ranges::find(_currentHints, &provider, &Entry::first);
    return own != _currentHints.end() ? own->second : nullptr;
}

void UIHintManager::RemoveAllHint() {
    // The list is emptied before any fade starts, so whatever a fade sets off finds no hints
    // listed.
    std::vector<Entry> shown = std::move(_currentHints);
    _currentHints.clear();
    for (const Entry& entry : shown) {
        FadeAndReturn(*entry.second, true);
    }
}

UIHint* UIHintManager::TakeHint(IHintProvider& provider, HintType type) {
    // Not recorded in the list, so RemoveAllHint does not reach this popup and it replaces no
    // other.
    UIHintPopup& popup = _hintPool->Spawn(&provider, type);
    popup.FadeIn({}, FadeInDelay, true);
    return &popup;
}

void UIHintManager::ReturnHint(UIHint& hint) {
    if (auto* popup = dynamic_cast<UIHintPopup*>(&hint)) {
        FadeAndReturn(*popup, true);
    }
}

std::vector<UIHintManager::Entry>::iterator UIHintManager::Find(const IHintProvider& provider) {
    return std::ranges::find(_currentHints, &provider, &Entry::first);
}

void UIHintManager::Remove(std::vector<Entry>::iterator entry, bool isQuick) {
    // The popup is taken out before the erase, which invalidates the iterator.
    UIHintPopup& popup = *entry->second;
    _currentHints.erase(entry);
    FadeAndReturn(popup, isQuick);
}

void UIHintManager::FadeAndReturn(UIHintPopup& popup, bool isQuick) {
    // The use number is copied now and compared when the fade ends. If it was 4 here and is 5 by
    // then, the popup has a new user and stays out. The active check skips a popup that is already
    // switched off.
    const auto giveBack = [this, &popup, use = popup.GetUseNumber()] {
        // A popup that was given back and lent out again meanwhile belongs to its new provider.
        if (popup.GetUseNumber() == use && popup.Object().IsActiveSelf()) {
            _hintPool->Despawn(popup);
        }
    };
    // On desktop isQuick has no effect; the fastest fade is used for every removal.
    if (GamePlatformHelper::IsDesktopPlatform()) {
        popup.FadeVeryFastOut(giveBack);
    } else if (isQuick) {
        popup.FadeFastOut(giveBack);
    } else {
        popup.FadeOut(giveBack);
    }
}

}  // namespace Game
