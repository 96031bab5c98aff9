#pragma once

#include "core/prelude.h"
#include "engine/data/fields.h"

namespace Game {

/// The reply of a cloud script, read as records: `ScriptResponse<ScriptResponseData<TimeData>>`.
template <class T>
struct ScriptResponse {
    T data{};
    int status = 0;

    void Describe(Fields& fields) {
        fields("data", data);
        fields("status", status);
    }
};

template <class T>
struct ScriptResponseData {
    T response{};
    bool success = false;

    void Describe(Fields& fields) {
        fields("response", response);
        fields("success", success);
    }
};

}  // namespace Game
