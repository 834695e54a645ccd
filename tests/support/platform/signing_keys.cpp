/*
 * Generates a fresh Ed25519 pair through OpenSSL's EVP interface on construction and signs with
 * its private half on request. The raw public key is copied out once, next to the key it belongs
 * to.
 */
#include "support/platform/signing_keys.h"

#include <openssl/evp.h>

signing_keys::signing_keys() {
    EVP_PKEY_CTX* context = EVP_PKEY_CTX_new_id(EVP_PKEY_ED25519, nullptr);
    EVP_PKEY* made = nullptr;
    EVP_PKEY_keygen_init(context);
    EVP_PKEY_keygen(context, &made);
    EVP_PKEY_CTX_free(context);
    // EVP_PKEY_free is the deleter, so copies of the object share one key and the last of them
    // frees it.
    key_.reset(made, EVP_PKEY_free);
    std::size_t length = 32;
    public_key_.resize(length);
    EVP_PKEY_get_raw_public_key(made, reinterpret_cast<unsigned char*>(public_key_.data()), &length);
}

std::string signing_keys::sign(const std::string& data) const {
    EVP_MD_CTX* context = EVP_MD_CTX_new();
    // No digest is named because Ed25519 does its own hashing; it also takes the data in one call,
    // not piece by piece.
    EVP_DigestSignInit(context, nullptr, nullptr, nullptr, key_.get());
    std::string signature(64, '\0');
    std::size_t length = signature.size();
    EVP_DigestSign(context, reinterpret_cast<unsigned char*>(signature.data()), &length,
                   reinterpret_cast<const unsigned char*>(data.data()), data.size());
    EVP_MD_CTX_free(context);
    return signature;
}
