#include "core/text/wildcard_match.h"

#include <vector>

namespace Game {

// Follows every place in the value that the filter read so far can have reached, so no filter takes long.
bool WildcardMatch::Match(std::string_view value, std::string_view filter) {
    const size_t length = value.size();
    std::vector<bool> reached(length + 1, false);
    reached[0] = true;
    for (const char wanted : filter) {
        std::vector<bool> next(length + 1, false);
        if (wanted == '*') {
            bool running = false;
            for (size_t place = 0; place <= length; ++place) {
                running = running || reached[place];
                next[place] = running;
                if (place < length && value[place] == '\n') {
                    running = false;
                }
            }
        } else {
            for (size_t place = 0; place < length; ++place) {
                next[place + 1] = reached[place] && value[place] == wanted;
            }
        }
        reached = std::move(next);
    }
    return reached[length];
}

}  // namespace Game
