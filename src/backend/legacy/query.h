#pragma once

#include <map>
#include <string>

#include "core/prelude.h"

namespace Game {

enum class EQueryType { Unknown = 0, PassLevel = 1 };

/// A request to the older server that waits in a queue until it is sent, and again after it failed.
struct Query {
    enum class EState { Waiting = 0, Sending = 1 };

    Query(EQueryType type, std::string url, std::map<std::string, std::string> parameters)
        : Parameters(std::move(parameters)), Type(type), Url(std::move(url)) {}
    Query(std::string url, std::map<std::string, std::string> parameters)
        : Query(EQueryType::Unknown, std::move(url), std::move(parameters)) {}

    void Send() { State = EState::Sending; }
    void Wait() { State = EState::Waiting; }

    /// The form's fields.
    std::map<std::string, std::string> Parameters;
    EState State = EState::Waiting;
    EQueryType Type = EQueryType::Unknown;
    /// The path below the server's address, without a leading slash.
    std::string Url;
};

class QueryTypeExtension {
public:
    /// The form of the parameters of a kind of query, such as "level={0}"; throws for a kind without one.
    static std::string ParamFormat(EQueryType type);
};

}  // namespace Game
