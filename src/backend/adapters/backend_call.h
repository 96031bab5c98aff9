#pragma once

#include <string>
#include <type_traits>

#include "core/prelude.h"
#include "engine/async/promise.h"
#include "services/backend/backend_client.h"

namespace Game {

/// What the adapters share: a client call becomes a promise of its reply.
///
///     Promise<std::string> reply;
///     client.ListEntities("save_data", BackendCall::Settle(reply));
///     return BackendCall::Read(reply, BcResponseParser::ParseSaveData);
class BackendCall {
public:
    /// Resolves the promise with the reply text, or rejects it with a `BrainCloudFailureException`.
    static Services::BackendCallbacks Settle(const Promise<std::string>& reply);

    /// A promise of what `read` makes of the reply; one that cannot be read rejects it with the parse error.
    template <class Reader>
    static auto Read(const Promise<std::string>& reply, Reader read) {
        using Result = std::invoke_result_t<Reader&, const std::string&>;
        return Promise<Result>(reply.Then(&Steps(), [read](const std::string& text) { return read(text); }));
    }

    /// The same promise, which resolves with `fallback` where it would have failed.
    template <class T>
    static Promise<T> OrElse(const Promise<T>& promise, T fallback) {
        return Promise<T>(promise.Catch(&Steps(), [fallback](const std::exception_ptr&) { return fallback; }));
    }

private:
    /// The adapters keep no state, so their steps belong to the program; a client drops its callbacks when it goes.
    static Owner& Steps();
};

}  // namespace Game
