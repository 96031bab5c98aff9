#include "core/web/web_request.h"

#include "engine/data/format.h"

namespace Tvn {

std::string WebRequest::ToString() const {
    return Engine::Format("IsValid: {0}, Mode: '{1}', Url: '{2}'", IsValid(), Mode(), Url());
}

}  // namespace Tvn
