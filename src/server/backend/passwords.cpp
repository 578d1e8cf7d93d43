#include "server/backend/passwords.h"

#include <sched.h>
#include <sodium.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>

#include "protocol/secrets.h"

namespace skewer::server {
namespace {

// Each holds 64 MiB while it works on Argon2id.
constexpr int kThreads = 2;
// A turn is about one Argon2id hash.
constexpr auto kQuantum = std::chrono::milliseconds(20);
// Below the network thread, which answers every other call and message: a hash that waits a few milliseconds for the
// core keeps a sign-in within its second, where the network thread kept waiting holds up everybody.
constexpr int kNiceness = 10;
constexpr std::size_t kRandomSecretLength = 64;
constexpr std::size_t kSaltBytes = crypto_generichash_KEYBYTES;
// "$blake2b$", the salt and the hash in hexadecimal, with a "$" between them.
constexpr std::string_view kKeyedPrefix = "$blake2b$";

std::string KeyedHash(std::string_view password, std::string_view salt) {
  std::string hash(crypto_generichash_BYTES, '\0');
  crypto_generichash(reinterpret_cast<unsigned char*>(hash.data()), hash.size(),
                     reinterpret_cast<const unsigned char*>(password.data()), password.size(),
                     reinterpret_cast<const unsigned char*>(salt.data()), salt.size());
  return hash;
}

std::string HashRandomSecret(std::string_view password) {
  std::string salt(kSaltBytes, '\0');
  randombytes_buf(salt.data(), salt.size());
  return std::string(kKeyedPrefix) + ToHex(salt) + "$" + ToHex(KeyedHash(password, salt));
}

bool VerifyRandomSecret(std::string_view password, std::string_view stored) {
  stored.remove_prefix(kKeyedPrefix.size());
  const std::size_t split = stored.find('$');
  if (split == std::string_view::npos) return false;
  const auto salt = FromHex(stored.substr(0, split));
  const auto hash = FromHex(stored.substr(split + 1));
  if (!salt || !hash || salt->size() != kSaltBytes || hash->size() != crypto_generichash_BYTES) return false;
  return sodium_memcmp(KeyedHash(password, *salt).data(), hash->data(), hash->size()) == 0;
}

}  // namespace

bool IsRandomSecret(std::string_view password) {
  return password.size() == kRandomSecretLength &&
         std::ranges::all_of(password, [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

PasswordHasher::PasswordHasher(bool cheap) : m_cheap(cheap), m_jobs(kQuantum) {
  StartSodium();
  for (int i = 0; i < kThreads; ++i) m_threads.emplace_back([this] { Work(); });
}

PasswordHasher::~PasswordHasher() {
  {
    const std::lock_guard lock(m_mutex);
    m_closed = true;
  }
  m_changed.notify_all();
  m_threads.clear();
}

void PasswordHasher::Push(Turn turn, Job job) {
  {
    const std::lock_guard lock(m_mutex);
    m_jobs.Push(turn, std::move(job));
  }
  m_changed.notify_one();
}

void PasswordHasher::Work() {
  // A thread of long sums: the scheduler may let it run longer and wakes it without taking the core from another.
  const sched_param batch{};
  ::sched_setscheduler(0, SCHED_BATCH, &batch);
  ::setpriority(PRIO_PROCESS, static_cast<id_t>(::gettid()), kNiceness);
  std::unique_lock lock(m_mutex);
  for (;;) {
    m_changed.wait(lock, [this] { return m_closed || !m_jobs.IsEmpty(); });
    auto taken = m_jobs.Pop();
    if (!taken) return;
    lock.unlock();
    const auto began = std::chrono::steady_clock::now();
    taken->first();
    const auto spent = std::chrono::steady_clock::now() - began;
    // The job's captures go before the lock is taken again: they may hold the last reference to a completion.
    taken->first = nullptr;
    lock.lock();
    m_jobs.Charge(taken->second, spent);
  }
}

void PasswordHasher::Hash(Turn turn, std::string password, std::function<void(std::optional<std::string>)> done) {
  Push(turn, [this, password = std::move(password), done = std::move(done)] {
    if (IsRandomSecret(password)) return done(HashRandomSecret(password));
    char hash[crypto_pwhash_argon2id_STRBYTES];
    const int failed = crypto_pwhash_argon2id_str(
        hash, password.data(), password.size(),
        m_cheap ? crypto_pwhash_argon2id_OPSLIMIT_MIN : crypto_pwhash_argon2id_OPSLIMIT_INTERACTIVE,
        m_cheap ? crypto_pwhash_argon2id_MEMLIMIT_MIN : crypto_pwhash_argon2id_MEMLIMIT_INTERACTIVE);
    done(failed ? std::nullopt : std::optional<std::string>(hash));
  });
}

void PasswordHasher::Verify(Turn turn, std::string password, std::string hash, std::function<void(bool)> done) {
  Push(turn, [password = std::move(password), hash = std::move(hash), done = std::move(done)] {
    if (hash.starts_with(kKeyedPrefix)) return done(VerifyRandomSecret(password, hash));
    done(crypto_pwhash_argon2id_str_verify(hash.c_str(), password.data(), password.size()) == 0);
  });
}

}  // namespace skewer::server
