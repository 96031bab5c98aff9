/*
 * Takes progress reports and appends one to the collector's records when its percentage beats the
 * highest already held for that player and achievement. Nothing is overwritten: the current
 * progress is the maximum over the records, worked out anew for each report. The checks come first
 * and throw a Refusal, which Collector::Answer turns into the reply.
 */
#include "server/collector/achievements.h"

#include <mutex>

#include "server/collector/collector.h"

namespace Server {

namespace {

constexpr char AchievementsService[] = "achievements";
constexpr size_t MaxReportBytes = 4096;
constexpr size_t MaxNameBytes = 128;

// The reference points into the parsed request, which must outlive it.
const std::string& RequireName(const Engine::Json& request, const char* field) {
    const Engine::Json& value = request[field];
    if (!value.IsString() || value.AsString().empty() || value.AsString().size() > MaxNameBytes) {
        throw Refusal(400, Reason::BadRequest, std::string("\"") + field + "\" must be a short text");
    }
    return value.AsString();
}

double RequirePercent(const Engine::Json& request) {
    const Engine::Json& value = request["percent"];
    const double percent = value.AsDouble(-1);
    if (!value.IsNumber() || percent < 0 || percent > 100) {
        throw Refusal(400, Reason::BadRequest, "\"percent\" must be a number from 0 to 100");
    }
    return percent;
}

/// The highest progress that the service holds for that player's achievement; -1 for none.
double HeldPercent(const Collector& collector, const std::string& player, const std::string& achievement) {
    // Lower than any accepted percentage, so a first report of 0 still counts as progress: 0 > -1.
    double held = -1;
    for (const Engine::Json& record : collector.Read(AchievementsService)) {
        if (record["player"].AsString() == player && record["achievement"].AsString() == achievement) {
            held = std::max(held, record["percent"].AsDouble());
        }
    }
    return held;
}

Reply Report(const IncomingRequest& request, Collector& collector) {
    if (request.Body.size() > MaxReportBytes) {
        throw Refusal(413, Reason::BadRequest, "A report is a few short fields");
    }
    const std::optional<Engine::Json> body = Engine::Json::TryParse(request.Body);
    if (!body || !body->IsObject()) {
        throw Refusal(400, Reason::BadRequest, "A report is a JSON object");
    }
    const std::string& player = RequireName(*body, "player");
    const std::string& achievement = RequireName(*body, "achievement");
    const double percent = RequirePercent(*body);

    // One report at a time, so that two copies of one report cannot both find it new.
    static std::mutex reporting;
    const std::lock_guard lock(reporting);
    // HeldPercent and Keep each take and release the collector's own mutex, so the lock above is
    // what joins them into one step. With 50 held, 75 is kept while 50 or 30 is not; all three are
    // answered as a success, so the sender need not try again.
    if (percent > HeldPercent(collector, player, achievement)) {
        collector.Keep(AchievementsService,
                       Engine::Json::Object({{"player", player}, {"achievement", achievement}, {"percent", percent}}));
    }
    return {.Body = R"({"success":true})"};
}

}  // namespace

void RegisterAchievements(Collector& collector) {
    collector.Register(AchievementsService, "report", &Report);
}

}  // namespace Server
