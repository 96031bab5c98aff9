/*
 * Builds the what() text from the three values; the base is initialized first, so `error` is
 * formatted before it is moved.
 */
#include "backend/adapters/brain_cloud_failure_exception.h"

#include "engine/data/format.h"

namespace Game {

BrainCloudFailureException::BrainCloudFailureException(int code, std::string error, int status)
    : std::runtime_error(Engine::Format("Code: {0}\nStatus: {1}\nError: {2}", code, status, error)),
      Code(code),
      Error(std::move(error)),
      Status(status) {}

}  // namespace Game
