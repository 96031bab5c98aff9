#pragma once

#include <string>

namespace Engine {
struct HttpRequest;
}

namespace Tvn {

/// How a web request judges the server's certificate.
class CertificateValidator {
public:
    virtual ~CertificateValidator() = default;
    virtual void ApplyTo(Engine::HttpRequest& request) const = 0;
};

/// The platform's standard checks of the chain of trust and the host name, and nothing more.
class AnyCertificateValidator final : public CertificateValidator {
public:
    void ApplyTo(Engine::HttpRequest& request) const override;
};

/// Accepts only a certificate whose public key, in hexadecimal, is exactly the given text.
class CustomCertificateValidator final : public CertificateValidator {
public:
    explicit CustomCertificateValidator(std::string publicKey) : _publicKey(std::move(publicKey)) {}

    void ApplyTo(Engine::HttpRequest& request) const override;

private:
    std::string _publicKey;
};

}  // namespace Tvn
