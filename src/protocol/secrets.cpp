/*
 * Wraps libsodium for hexadecimal text, random secrets and hashes. What draws random bytes or
 * hashes starts the library first; the hexadecimal conversions do not.
 */
#include "protocol/secrets.h"

#include <sodium.h>

#include <stdexcept>

namespace skewer {
namespace {

unsigned char* Bytes(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }
const unsigned char* Bytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }

}  // namespace

void StartSodium() {
  // Runs once, even with several threads; a failure is remembered, so each later call throws too.
  static const bool started = sodium_init() >= 0;
  if (!started) throw std::runtime_error("libsodium cannot start");
}

std::string ToHex(std::string_view bytes) {
  std::string hex(bytes.size() * 2, '\0');
  // The extra byte is for the closing zero, which lands on the string's own terminator.
  sodium_bin2hex(hex.data(), hex.size() + 1, Bytes(bytes), bytes.size());
  return hex;
}

std::optional<std::string> FromHex(std::string_view hex) {
  std::string bytes(hex.size() / 2, '\0');
  if (hex.empty()) return bytes;
  // With no characters to ignore and no end pointer, a stray character or an odd digit fails the
  // whole text.
  if (sodium_hex2bin(Bytes(bytes), bytes.size(), hex.data(), hex.size(), nullptr, nullptr, nullptr) != 0) {
    return std::nullopt;
  }
  return bytes;
}

std::string RandomSecret(int bytes) {
  StartSodium();
  std::string secret(bytes, '\0');
  randombytes_buf(secret.data(), secret.size());
  return ToHex(secret);
}

std::string Fingerprint(std::string_view secret) {
  StartSodium();
  std::string hash(crypto_generichash_BYTES, '\0');
  crypto_generichash(Bytes(hash), hash.size(), Bytes(secret), secret.size(), nullptr, 0);
  return ToHex(hash);
}

}  // namespace skewer
