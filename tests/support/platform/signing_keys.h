#pragma once
// An Ed25519 key pair made for one test, to sign what a test server hands to the self-update.
#include <memory>
#include <string>

struct evp_pkey_st;

class signing_keys {
public:
    signing_keys();
    // The 32 raw public key bytes, as the program holds its built-in key.
    const std::string& public_key() const { return public_key_; }
    // The 64-byte detached signature of data.
    std::string sign(const std::string& data) const;

private:
    std::shared_ptr<evp_pkey_st> key_;
    std::string public_key_;
};
