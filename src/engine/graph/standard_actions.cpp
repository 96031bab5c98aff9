/*
 * Two actions that read their time on entry, count it down each frame, then finish and send an
 * event.
 */
#include "engine/graph/standard_actions.h"

#include "engine/data/fields.h"
#include "engine/graph/state_graph.h"
#include "engine/runtime/time.h"

namespace Engine {

namespace {

const GraphActionType<Wait> waitType;
const GraphActionType<SendEvent> sendEventType;

}  // namespace

void Wait::Describe(Fields& fields) {
    fields("Seconds", Seconds);
    fields("Unscaled", Unscaled);
    fields("Event", Event);
}

void Wait::OnEnter() {
    _left = Seconds.Get(Variables());
    if (_left <= 0) {
        // A wait of zero ends within the entering call, not a frame later.
        OnUpdate();
    }
}

void Wait::OnUpdate() {
    _left -= Unscaled ? Time::UnscaledDelta() : Time::Delta();
    if (_left > 0) {
        return;
    }
    Finish();
    if (!Event.empty()) {
        GraphAction::SendEvent(Event);
    }
}

void SendEvent::Describe(Fields& fields) {
    fields("Event", Event);
    fields("To", To);
    fields("Delay", Delay);
}

void SendEvent::OnEnter() {
    _left = Delay.Get(Variables());
    if (_left <= 0) {
        Send();
    }
}

void SendEvent::OnUpdate() {
    _left -= Time::Delta();
    if (_left <= 0) {
        Send();
    }
}

void SendEvent::Send() {
    // Comes before sending, since another graph may act on the event at once.
    Finish();
    if (To && To != &Graph()) {
        To->SendEvent(Event);
    } else {
        // Unqualified, the name would mean this class, which hides the inherited method.
        GraphAction::SendEvent(Event);
    }
}

}  // namespace Engine
