/*
 * Plain records for a player board and a team board, filled field by field. The board's id stands
 * once beside its entries, and a player's `rank` is stored rather than derived from the position
 * in `entries`.
 */
#pragma once

#include <string>
#include <vector>

namespace Game {

struct LeaderBoardPlayerEntry {
    std::string user_id;
    int rank = 0;
    int score = 0;
    int level = 0;
    int medals = 0;
    std::string name;
    std::string avatar;
    std::string team_id;
    std::string team_name;
};

struct LeaderBoardPlayerDescription {
    std::string board_id;
    std::vector<LeaderBoardPlayerEntry> entries;
};

struct LeaderBoardGroupEntry {
    std::string group_id;
    int score = 0;
    std::string name;
};

struct LeaderBoardGroupDescription {
    std::string board_id;
    std::vector<LeaderBoardGroupEntry> entries;
};

}  // namespace Game
