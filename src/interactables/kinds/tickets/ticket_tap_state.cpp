/*
 * Turns the moment of a tap into a multiplier and pays the state's stacks by it. Enter stores the
 * stacks and allows a tap; OnInteractionFinished takes that permission away, reads the swing and
 * starts a pay-out clip, whose completion calls PayOut. Without a clip PayOut runs at once. PayOut
 * restarts the swing, sends the controller to state 0 and drops the goods.
 */
#include "interactables/kinds/tickets/ticket_tap_state.h"

#include "engine/animation/figure_player.h"
#include "engine/data/fields.h"
#include "engine/scene/component_type.h"
#include "interactables/framework/i_state_controller.h"

namespace Game {

namespace {

constexpr int MostTimes = 3;
/// The effect of a best tap lives this long.
constexpr float BestTapEffectSeconds = 1;

}  // namespace

void TicketTapState::Describe(Fields& fields) {
    ResourceTapState::Describe(fields);
    fields("AnimationNames", AnimationNames);
}

void TicketTapState::Init() {
    ResourceTapState::Init();
    // Without an animator the name stays empty, and PayOut then has no swing to restart.
    if (FigurePlayer* figure = GetAnimator()) {
        _initAnim = figure->GetClipName();
    }
}

void TicketTapState::Enter() {
    ResourceTapState::Enter();
    SetResourceStack(GetProvidedResources(), IsAdditionalResources());
    _allowedTap = true;
}

void TicketTapState::SetResourceStack(const ResourceStacks& stack, bool /*isAdditionalResources*/) {
    _stack = stack;
}

int TicketTapState::GetTapMultiplier() {
    FigurePlayer* figure = GetAnimator();
    const TrackHandle entry = figure != nullptr ? figure->GetCurrent(0) : nullptr;
    if (!entry) {
        return 1;
    }
    const float end = entry->End;
    const float time = entry->GetClipTime();
    const float middle = end / 2;
    // For a swing of 6 seconds the middle is 3: times between 2 and 4 pay three, and others
    // between 1 and 5 pay two. The bounds are strict, so exactly 2 pays two and exactly 1 pays
    // one.
    if (middle - end / 6 < time && time < middle + end / 6) {
        return 3;
    }
    if (middle - end / 3 < time && time < middle + end / 3) {
        return 2;
    }
    return 1;
}

void TicketTapState::OnInteractionFinished(int /*multiplier*/) {
    if (!_allowedTap) {
        return;
    }
    _allowedTap = false;
    // Must be read before Play below, which replaces the swing as the current clip.
    const int times = GetTapMultiplier();
    FigurePlayer* figure = GetAnimator();
    // A multiplier without a name of its own, such as 3 with two names listed, is paid at once
    // with no clip.
    const bool hasClip = figure != nullptr && times <= static_cast<int>(AnimationNames.size());
    if (!hasClip) {
        PayOut(times);
        return;
    }
    const TrackHandle payOut = figure->Play(AnimationNames[times - 1], false);
    payOut->OnComplete.Add(this, [this, times] { PayOut(times); });
}

void TicketTapState::PayOut(int times) {
    if (times == MostTimes && FXSettings.OnProcessed) {
        PlayEffect(FXSettings.OnProcessed, GetFXPosition(), BestTapEffectSeconds);
    }
    if (FigurePlayer* figure = GetAnimator(); figure != nullptr && !_initAnim.empty()) {
        figure->Play(_initAnim, true);
    }
    _stateController->SetState(0);
    // Standing on the first state already, it is not entered again, and takes the next tap as it is.
    if (_stateController->GetCurrentState() == this) {
        _allowedTap = true;
    }
    if (!_stack) {
        return;
    }
    ResourceStacks given;
    for (const ResourceStack& stack : *_stack) {
        given.push_back(stack * times);
    }
    PlaySound(AudioSettings.Finish);
    DropResources(GetPosition(), given);
}

const ComponentType<TicketTapState> ticketTapStateType;

}  // namespace Game
