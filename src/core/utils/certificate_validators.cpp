#include "core/utils/certificate_validators.h"

#include "engine/net/http_message.h"

namespace Tvn {

void AnyCertificateValidator::ApplyTo(Engine::HttpRequest& request) const {
    request.PinnedPublicKey.clear();
}

void CustomCertificateValidator::ApplyTo(Engine::HttpRequest& request) const {
    request.PinnedPublicKey = _publicKey;
}

}  // namespace Tvn
