#pragma once
// Every file the self-update downloads carries a detached Ed25519 signature (the 64 signature
// bytes, in the file name + ".sig" beside it on the server). It is checked against the public key
// built into the program, which no settings folder or profile can replace.
#include <string>
#include <string_view>

inline constexpr const char* signature_suffix = ".sig";

// The public key built into the program (32 bytes), empty when the build has none; then no
// downloaded file can be accepted.
std::string update_public_key();

// Parses 64 hexadecimal digits into the 32 key bytes; empty for anything else.
std::string public_key_from_hex(std::string_view hex);

// True when signature is a valid Ed25519 signature of data under the 32-byte public key.
bool signature_valid(std::string_view data, std::string_view signature, std::string_view public_key);
