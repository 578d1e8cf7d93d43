#pragma once

#include <functional>
#include <map>
#include <string>

#include "server/backend/context.h"
#include "server/backend/passwords.h"
#include "server/backend/rank_index.h"
#include "server/backend/throttle.h"
#include "server/storage/transaction_pool.h"

namespace skewer::server {

struct BackendRequest {
  std::string call;
  std::string session;
  std::string body;
  // The caller's network address; empty for loopback.
  std::string address;
};

struct BackendResponse {
  int status = 0;
  std::string body;
};

BackendResponse ToResponse(const Refusal& refusal);

// The backend without its network: it takes each call to the function that handles it, inside a transaction.
class BackendService {
 public:
  using Reply = std::function<void(BackendResponse)>;

  // Throws DatabaseError. Every call must have been answered before this is destroyed.
  explicit BackendService(ServerSettings settings);

  // Never waits. `reply` is called exactly once, on any thread, and after a change only once that is on disk.
  void Serve(const BackendRequest& request, const Reply& reply);

  std::vector<std::string> CallNames() const;

 private:
  enum class Access { Anyone, AccountReads, AccountWrites };
  using Route = std::function<void(const BackendRequest&, const Json& arguments, const Reply&)>;

  template <typename... Calls>
  void AddRoutes(Access access);
  void Transact(std::function<Json(Context&)> work, Reply reply, Turn turn);
  void AdmitPasswordWork(const std::string& address);
  void SignUp(const BackendRequest& request, const calls::SignUp& call, const Reply& reply);
  void SignIn(const BackendRequest& request, const calls::SignIn& call, const Reply& reply);

  const ServerSettings m_settings;
  std::map<std::string, Route> m_routes;
  Throttle m_attemptsByIdAndAddress;
  Throttle m_attemptsById;
  Throttle m_attemptsByAddress;
  // The pairs of an id and an address that have signed in.
  Acquaintances m_knownAddresses;
  Rate m_signUps;
  Throttle m_signUpsByAddress;
  RankIndex m_ranks;
  TransactionPool m_transactions;
  PasswordHasher m_passwords;
};

}  // namespace skewer::server
