#include "server/backend/passwords.h"

#include <sodium.h>

#include "protocol/secrets.h"

namespace skewer::server {
namespace {

// Each holds 64 MiB while it works.
constexpr int kThreads = 2;

}  // namespace

PasswordHasher::PasswordHasher(bool cheap) : m_cheap(cheap) {
  StartSodium();
  for (int i = 0; i < kThreads; ++i) {
    m_threads.emplace_back([this] {
      while (const auto job = m_jobs.TakeOne()) (*job)();
    });
  }
}

PasswordHasher::~PasswordHasher() { m_jobs.Close(); }

void PasswordHasher::Hash(std::string password, std::function<void(std::optional<std::string>)> done) {
  m_jobs.Push([this, password = std::move(password), done = std::move(done)] {
    char hash[crypto_pwhash_argon2id_STRBYTES];
    const int failed = crypto_pwhash_argon2id_str(
        hash, password.data(), password.size(),
        m_cheap ? crypto_pwhash_argon2id_OPSLIMIT_MIN : crypto_pwhash_argon2id_OPSLIMIT_INTERACTIVE,
        m_cheap ? crypto_pwhash_argon2id_MEMLIMIT_MIN : crypto_pwhash_argon2id_MEMLIMIT_INTERACTIVE);
    done(failed ? std::nullopt : std::optional<std::string>(hash));
  });
}

void PasswordHasher::Verify(std::string password, std::string hash, std::function<void(bool)> done) {
  m_jobs.Push([password = std::move(password), hash = std::move(hash), done = std::move(done)] {
    done(crypto_pwhash_argon2id_str_verify(hash.c_str(), password.data(), password.size()) == 0);
  });
}

}  // namespace skewer::server
