/*
 * Checks Ed25519 signatures through OpenSSL against a public key supplied as hex text at build
 * time. The hex is decoded to raw bytes for signature_valid(), and a failure at any step yields an
 * empty key or false, so a malformed key makes every signature invalid.
 */
#include "shell/update_signature.h"

#include <openssl/evp.h>

#include <memory>

#ifndef ORVANTA_UPDATE_PUBLIC_KEY
#define ORVANTA_UPDATE_PUBLIC_KEY ""
#endif

namespace {
struct pkey_deleter {
    void operator()(EVP_PKEY* k) const { EVP_PKEY_free(k); }
};
struct md_ctx_deleter {
    void operator()(EVP_MD_CTX* c) const { EVP_MD_CTX_free(c); }
};
constexpr std::size_t key_size = 32;
constexpr std::size_t signature_size = 64;

int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

std::string public_key_from_hex(std::string_view hex) {
    // Two digits make one byte, so exactly 64 digits are accepted.
    if (hex.size() != 2 * key_size) return {};
    std::string key;
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        const int high = hex_digit(hex[i]);
        const int low = hex_digit(hex[i + 1]);
        if (high < 0 || low < 0) return {};
        // For "1f", high is 1 and low is 15, giving byte 31.
        key.push_back(static_cast<char>(high * 16 + low));
    }
    return key;
}

std::string update_public_key() { return public_key_from_hex(ORVANTA_UPDATE_PUBLIC_KEY); }

bool signature_valid(std::string_view data, std::string_view signature, std::string_view public_key) {
    if (public_key.size() != key_size || signature.size() != signature_size) return false;
    std::unique_ptr<EVP_PKEY, pkey_deleter> key(EVP_PKEY_new_raw_public_key(
        EVP_PKEY_ED25519, nullptr, reinterpret_cast<const unsigned char*>(public_key.data()), public_key.size()));
    if (!key) return false;
    std::unique_ptr<EVP_MD_CTX, md_ctx_deleter> context(EVP_MD_CTX_new());
    if (!context) return false;
    // No digest is named because Ed25519 does its own hashing; for the same reason the data is
    // verified in one call.
    if (EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key.get()) != 1) return false;
    // Only 1 means a match; 0 and negative error codes both count as invalid.
    return EVP_DigestVerify(context.get(), reinterpret_cast<const unsigned char*>(signature.data()), signature.size(),
                            reinterpret_cast<const unsigned char*>(data.data()), data.size()) == 1;
}
