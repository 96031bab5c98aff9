/*
 * Gives the parameter format for a kind of query: empty for `Unknown`, and an exception for a
 * value outside the enum.
 */
#include "backend/legacy/query.h"

#include <stdexcept>

namespace Game {

std::string QueryTypeExtension::ParamFormat(EQueryType type) {
    switch (type) {
        case EQueryType::Unknown:
            return "";
        case EQueryType::PassLevel:
            return "level={0}";
    }
    throw std::invalid_argument("For new query type not implemented params format");
}

}  // namespace Game
