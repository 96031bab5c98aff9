/*
 * Turns each app event into one outbox record, leaving out the sum when none is given.
 */
#include "services/analytics/facebook/collector_facebook_app_events.h"

#include "services/analytics/outbox/provider_outbox.h"

namespace Services {

void CollectorFacebookAppEvents::LogAppEvent(const std::string& logEvent, std::optional<float> valueToSum,
                                             const Engine::Json& parameters) {
    Engine::Json record = Engine::Json::Object({{"kind", "app_event"}, {"name", logEvent}});
    if (valueToSum) {
        record.Set("value_to_sum", *valueToSum);
    }
    // Null or any other non-object becomes {}, so the record's "parameters" is always an object.
    record.Set("parameters", parameters.IsObject() ? parameters : Engine::Json::Object());
    _outbox->Add(Service, std::move(record));
}

}  // namespace Services
