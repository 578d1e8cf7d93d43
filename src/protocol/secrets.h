#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace skewer {

// Call before anything else of libsodium; calling it again costs next to nothing.
void StartSodium();

std::string ToHex(std::string_view bytes);
std::optional<std::string> FromHex(std::string_view hex);

// That many bytes from the system's generator, in hexadecimal.
std::string RandomSecret(int bytes = 32);

// A hash in hexadecimal. It is fast, so it protects random secrets and not passwords.
std::string Fingerprint(std::string_view secret);

}  // namespace skewer
