/*
 * Signs a player's identity into a text token and turns such a token back into an identity. Both
 * directions build the signed bytes with `SignedText`, so a change there invalidates the tokens
 * already given out. Verification checks the signature first and reads the claims only once it
 * holds.
 */
#include "protocol/identity_token.h"

#include <fmt/core.h>
#include <sodium.h>

#include "base/text.h"
#include "protocol/secrets.h"

// A token is "<signature in hexadecimal>.<expires>.<subject>", and the signature covers all after the first point.
namespace skewer {
namespace {

constexpr std::size_t kLongestSubject = 255;

const unsigned char* Bytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }

// The prefix keeps a signature that the issuer made for another purpose from counting here.
std::string SignedText(std::string_view claims) { return fmt::format("skewer-identity.{}", claims); }

}  // namespace

IdentityIssuer::IdentityIssuer() {
  // The header spells these sizes as plain numbers, without including libsodium; this ties them to
  // the library's.
  static_assert(sizeof m_publicKey == crypto_sign_PUBLICKEYBYTES && sizeof m_secretKey == crypto_sign_SECRETKEYBYTES);
  StartSodium();
  crypto_sign_keypair(m_publicKey, m_secretKey);
}

std::string IdentityIssuer::PublicKey() const {
  return ToHex({reinterpret_cast<const char*>(m_publicKey), sizeof m_publicKey});
}

std::string IdentityIssuer::Sign(const Identity& identity) const {
  // The expiry goes first because it holds no point, while a subject may: "17.a.b" reads back as
  // 17 and "a.b".
  const std::string claims = fmt::format("{}.{}", identity.expires, identity.subject);
  const std::string text = SignedText(claims);
  unsigned char signature[crypto_sign_BYTES];
  crypto_sign_detached(signature, nullptr, Bytes(text), text.size(), m_secretKey);
  return ToHex({reinterpret_cast<const char*>(signature), sizeof signature}) + "." + claims;
}

bool IsIssuerKey(std::string_view publicKey) {
  // Text that is not hexadecimal counts as empty, and so has the wrong size.
  return FromHex(publicKey).value_or("").size() == crypto_sign_PUBLICKEYBYTES;
}

std::optional<Identity> VerifyIdentityToken(std::string_view token, std::string_view publicKey, std::int64_t now) {
  StartSodium();
  const std::size_t first = token.find('.');
  // Checking the key here is what allows the unguarded `*FromHex(publicKey)` below.
  if (!IsIssuerKey(publicKey) || first == token.npos) return std::nullopt;
  const std::string signature = FromHex(token.substr(0, first)).value_or("");
  const std::string_view claims = token.substr(first + 1);
  const std::string text = SignedText(claims);
  // The size must be tested first, since libsodium reads `crypto_sign_BYTES` bytes whatever the
  // string holds.
  if (signature.size() != crypto_sign_BYTES ||
      crypto_sign_verify_detached(Bytes(signature), Bytes(text), text.size(), Bytes(*FromHex(publicKey))) != 0) {
    return std::nullopt;
  }

  const std::size_t second = claims.find('.');
  if (second == claims.npos) return std::nullopt;
  // An expiry that is no number becomes 0, which the test below refuses as long past.
  Identity identity{std::string(claims.substr(second + 1)),
                    ParseNumber<std::int64_t>(claims.substr(0, second)).value_or(0)};
  if (identity.subject.empty() || identity.subject.size() > kLongestSubject || identity.expires <= now) {
    return std::nullopt;
  }
  return identity;
}

}  // namespace skewer
