#pragma once

#include <utility>

#include "core/prelude.h"
#include "ui/level/hints/i_ui_hint_manager.h"
#include "ui/level/hints/ui_hint_popup.h"

namespace Game {

struct GameStateChangedSignal;

/// Hands out the level's hint popups, at most one for each provider, and takes them all away when the level ends,
/// when a window covers the map, or when the player goes to another sub-level. A removed popup leaves the manager at
/// once and goes back to its pool when it has faded out; on desktop platforms it vanishes at once.
class UIHintManager final : public Service, public IUIHintManager, public IInitializable, public IDisposable {
public:
    /// The wait of a popup from `GetHint` before it fades in; on desktop platforms a second.
    static constexpr float FadeInDelay = 0.1f;

    UIHint* GetHint(IHintProvider& provider, UIHint::UIHintType type) override;
    /// As `GetHint`, for a popup that tells why a tap was refused: it lasts about a second, so it fades in after the
    /// short wait on every platform.
    UIHint* GetErrorHint(IHintProvider& provider, UIHint::UIHintType type);
    /// The provider's popup, quickly.
    void RemoveHint(IHintProvider& provider);
    /// The provider's popup, only while it is still this one.
    void RemoveHint(IHintProvider& provider, UIHint& hint);
    void RemoveHint(UIHint& hint) override;
    /// The popup that the provider shows, or null.
    UIHint* GetActiveHint(const IHintProvider& provider) const;
    void RemoveAllHint();
    UIHint* TakeHint(IHintProvider& provider, UIHint::UIHintType type) override;
    void ReturnHint(UIHint& hint) override;

    void Initialize() override;
    void Dispose() override;

private:
    using Entry = std::pair<IHintProvider*, UIHintPopup*>;

    UIHintPopup& ShowHint(IHintProvider& provider, UIHint::UIHintType type, bool isQuickOnEveryPlatform);
    void OnGameStateChanged(const GameStateChangedSignal& signal);
    /// Drops the entry and fades its popup out, 0.05 s (at once on desktop platforms) or 0.3 s, before it goes back.
    void Remove(std::vector<Entry>::iterator entry, bool isQuick);
    void FadeAndReturn(UIHintPopup& popup, bool isQuick);
    std::vector<Entry>::iterator Find(const IHintProvider& provider);

    /// In the order in which they were handed out.
    std::vector<Entry> _currentHints;

    Inject<UIHintPopup::Pool> _hintPool;
    Inject<SignalBus> _signalBus;
};

}  // namespace Game
