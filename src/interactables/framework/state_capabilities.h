/*
 * Gives a controller a flat table of pointers, one for each interface a state may implement, so
 * that a question to the state is a member read and a null check. `Of` fills the table from the
 * finished state, and the controller picks an entry by pointer to member and falls back to its own
 * default on null. The table owns nothing: its pointers lead into the state and are good only as
 * long as that state stays where it is.
 */
#pragma once

namespace Game {

// Forward declarations are enough here, since the table holds only pointers; the full definitions
// are needed where `Of` is instantiated. A new face needs a declaration here, a member in the
// table and a cast in `Of`.
class BaseState;
class IAdditionalResourcesProvider;
class IBalanceSettingsProvider;
class IBonusEffectProvider;
class IBonusProvider;
class IBoosterProvider;
class IBounds;
class IEventItemProvider;
class IFireworksStrikeProvider;
class IFXSettingsProvider;
class IGoalAttentionSettingsProvider;
class IHammerBonusProvider;
class IHintProvider;
class IHintTutorialProvider;
class IInputProvider;
class IInteractableTarget;
class IOutlineProvider;
class IPathSettingsProvider;
class IPlayerNotifyController;
class IProgressBarSettingsProvider;
class IRecoveryBonusProvider;
class IResourceProvider;
class ITapable;
class ITaskMarkerPositionProvider;
class ITaskStateProvider;
class IWinProvider;
class IWorkerHandlerProvider;
class IWorkerPositionProvider;

/// The faces that a state shows its controller: each is the state itself seen through that interface, or null when it
/// does not implement it and the controller's default applies. A state fills the table once, so that asking the
/// current state costs a load, never a cast:
///
///     bool StateController::IsShowingHint() const { return Ask(&StateCapabilities::Hint,
///     &IHintProvider::IsShowingHint, false); }
struct StateCapabilities {
    // This entry leads to a base class rather than a provider interface. Code that uses it has to
    // cope with null, as a state may implement IState without it.
    BaseState* Base = nullptr;
    IAdditionalResourcesProvider* AdditionalResources = nullptr;
    IBalanceSettingsProvider* BalanceSettings = nullptr;
    IBonusEffectProvider* BonusEffect = nullptr;
    IBonusProvider* Bonus = nullptr;
    IBoosterProvider* Booster = nullptr;
    IBounds* Bounds = nullptr;
    IEventItemProvider* EventItem = nullptr;
    IFireworksStrikeProvider* FireworksStrike = nullptr;
    IFXSettingsProvider* FXSettings = nullptr;
    IGoalAttentionSettingsProvider* GoalAttention = nullptr;
    IHammerBonusProvider* HammerBonus = nullptr;
    IHintProvider* Hint = nullptr;
    IHintTutorialProvider* HintTutorial = nullptr;
    IInputProvider* Input = nullptr;
    // With null here the controller reports the state as not interactable, and therefore also as a
    // last state.
    IInteractableTarget* Interactable = nullptr;
    IOutlineProvider* Outline = nullptr;
    IPathSettingsProvider* PathSettings = nullptr;
    IPlayerNotifyController* PlayerNotify = nullptr;
    IProgressBarSettingsProvider* ProgressBar = nullptr;
    IRecoveryBonusProvider* RecoveryBonus = nullptr;
    IResourceProvider* Resource = nullptr;
    ITapable* Tapable = nullptr;
    ITaskMarkerPositionProvider* TaskMarker = nullptr;
    ITaskStateProvider* TaskState = nullptr;
    IWinProvider* Win = nullptr;
    IWorkerHandlerProvider* WorkerHandler = nullptr;
    IWorkerPositionProvider* WorkerPosition = nullptr;

    /// The table of a state, from its most derived type; call it where all of the interfaces are complete, once the
    /// state is fully made.
    template <class State>
    static StateCapabilities Of(State& state);
};

// Each cast looks across the whole object, so an interface is found even when it is unrelated to
// the static type `State`. During construction a dynamic_cast sees only the bases built so far,
// and a table filled then would miss the faces of more derived classes. A state that implements
// only IHintProvider ends up with `Hint` set and the other entries null.
template <class State>
StateCapabilities StateCapabilities::Of(State& state) {
    StateCapabilities table;
    // The pointer form of the cast yields null on a mismatch instead of throwing, which is just
    // what the table stores for a missing face.
    table.Base = dynamic_cast<BaseState*>(&state);
    table.AdditionalResources = dynamic_cast<IAdditionalResourcesProvider*>(&state);
    table.BalanceSettings = dynamic_cast<IBalanceSettingsProvider*>(&state);
    table.BonusEffect = dynamic_cast<IBonusEffectProvider*>(&state);
    table.Bonus = dynamic_cast<IBonusProvider*>(&state);
    table.Booster = dynamic_cast<IBoosterProvider*>(&state);
    table.Bounds = dynamic_cast<IBounds*>(&state);
    table.EventItem = dynamic_cast<IEventItemProvider*>(&state);
    table.FireworksStrike = dynamic_cast<IFireworksStrikeProvider*>(&state);
    table.FXSettings = dynamic_cast<IFXSettingsProvider*>(&state);
    table.GoalAttention = dynamic_cast<IGoalAttentionSettingsProvider*>(&state);
    table.HammerBonus = dynamic_cast<IHammerBonusProvider*>(&state);
    table.Hint = dynamic_cast<IHintProvider*>(&state);
    table.HintTutorial = dynamic_cast<IHintTutorialProvider*>(&state);
    table.Input = dynamic_cast<IInputProvider*>(&state);
    table.Interactable = dynamic_cast<IInteractableTarget*>(&state);
    table.Outline = dynamic_cast<IOutlineProvider*>(&state);
    table.PathSettings = dynamic_cast<IPathSettingsProvider*>(&state);
    table.PlayerNotify = dynamic_cast<IPlayerNotifyController*>(&state);
    table.ProgressBar = dynamic_cast<IProgressBarSettingsProvider*>(&state);
    table.RecoveryBonus = dynamic_cast<IRecoveryBonusProvider*>(&state);
    table.Resource = dynamic_cast<IResourceProvider*>(&state);
    table.Tapable = dynamic_cast<ITapable*>(&state);
    table.TaskMarker = dynamic_cast<ITaskMarkerPositionProvider*>(&state);
    table.TaskState = dynamic_cast<ITaskStateProvider*>(&state);
    table.Win = dynamic_cast<IWinProvider*>(&state);
    table.WorkerHandler = dynamic_cast<IWorkerHandlerProvider*>(&state);
    table.WorkerPosition = dynamic_cast<IWorkerPositionProvider*>(&state);
    return table;
}

}  // namespace Game
