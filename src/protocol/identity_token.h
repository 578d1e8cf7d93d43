#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace skewer {

// What a game service says about its player.
struct Identity {
  std::string subject;       // The player's lasting id at that service.
  std::int64_t expires = 0;  // Unix seconds.
};

// The game service's side: it signs identities with an Ed25519 key.
class IdentityIssuer {
 public:
  // With a new random key.
  IdentityIssuer();

  // What the server is given to check this issuer's tokens, in hexadecimal.
  std::string PublicKey() const;
  std::string Sign(const Identity& identity) const;

 private:
  unsigned char m_publicKey[32];
  unsigned char m_secretKey[64];
};

bool IsIssuerKey(std::string_view publicKey);

// Nothing unless the token was signed with that key and has not expired.
std::optional<Identity> VerifyIdentityToken(std::string_view token, std::string_view publicKey, std::int64_t now);

}  // namespace skewer
