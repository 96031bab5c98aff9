/*
 * Makes a new key and certificate in memory, serves HTTPS with them on a thread of its own, and
 * publishes the address and the public key for a client to use. The constructor returns once the
 * server is running, and the destructor stops it before it joins the thread.
 */
#pragma once

#include <memory>
#include <string>
#include <thread>

#include <fmt/format.h>
#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/x509.h>

namespace Testing {

/// An HTTPS peer on a free loopback port whose certificate no authority signed. It answers 404 to everything.
///
///     SelfSignedServer server;
///     Fetch({.Url = server.Url, .PinnedPublicKey = server.PublicKey});
class SelfSignedServer {
public:
    SelfSignedServer() : _key(EVP_EC_gen("P-256"), EVP_PKEY_free), _certificate(X509_new(), X509_free) {
        X509_gmtime_adj(X509_getm_notBefore(_certificate.get()), 0);
        // Valid from now for 3600 seconds, which is one hour.
        X509_gmtime_adj(X509_getm_notAfter(_certificate.get()), 3600);
        X509_NAME* name = X509_get_subject_name(_certificate.get());
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("test"), -1, -1, 0);
        // An issuer equal to the subject, with a signature by the certificate's own key, is what
        // makes it self-signed. Signing comes last because the signature covers the fields set
        // before it.
        X509_set_issuer_name(_certificate.get(), name);
        X509_set_pubkey(_certificate.get(), _key.get());
        X509_sign(_certificate.get(), _key.get(), EVP_sha256());
        // These are the bits of the key alone, without the algorithm's header: 65 bytes for an
        // uncompressed P-256 point, so 130 digits.
        const ASN1_BIT_STRING* bits = X509_get0_pubkey_bitstr(_certificate.get());
        PublicKey = fmt::format("{:02X}", fmt::join(bits->data, bits->data + bits->length, ""));

        _server = std::make_unique<httplib::SSLServer>(_certificate.get(), _key.get());
        // Binding before the thread starts makes the port known in time for the address.
        Url = fmt::format("https://127.0.0.1:{}/", _server->bind_to_any_port("127.0.0.1"));
        _thread = std::thread([this] { _server->listen_after_bind(); });
        // Without this wait, the destructor could call `stop` before the thread has begun to
        // listen.
        while (!_server->is_running()) {
            std::this_thread::yield();
        }
    }

    ~SelfSignedServer() {
        _server->stop();
        _thread.join();
    }

    std::string Url;
    /// In upper-case hexadecimal.
    std::string PublicKey;

private:
    // Members are destroyed in reverse order, so the server goes before the certificate and key it
    // was given.
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> _key;
    std::unique_ptr<X509, decltype(&X509_free)> _certificate;
    std::unique_ptr<httplib::SSLServer> _server;
    std::thread _thread;
};

}  // namespace Testing
