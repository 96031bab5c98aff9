#pragma once

namespace Server {

class Collector;

/// The platform's game service for achievements: it keeps each player's progress of each achievement, and a report
/// is kept only when it moves that progress on, so that a report sent again after a lost answer is not kept twice.
///
///     POST /collect/achievements/report   {"player": "<profile id>", "achievement": "<id>", "percent": 100}
///                                         -> {"success": true}
void RegisterAchievements(Collector& collector);

}  // namespace Server
