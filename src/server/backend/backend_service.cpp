#include "server/backend/backend_service.h"

#include <future>

#include "base/log.h"
#include "protocol/secrets.h"
#include "server/backend/accounts.h"
#include "server/backend/bulletin.h"
#include "server/backend/claims.h"
#include "server/backend/rankings.h"
#include "server/backend/rows.h"
#include "server/backend/sessions.h"

namespace skewer::server {
namespace {

Refusal ServerFault() { return {500, backend_error::kServerFault, "the server could not do that"}; }
Refusal TooManyAttempts() { return {429, backend_error::kTooManyAttempts, "too many attempts; try again later"}; }

BackendResponse ToFailure(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const Refusal& refusal) {
    return ToResponse(refusal);
  } catch (const DatabaseConflict&) {
    return ToResponse(Refusal::Taken("another request was first"));
  } catch (const std::exception& fault) {
    log::Error("A backend call failed: {}", fault.what());
    return ToResponse(ServerFault());
  }
}

// The account is the one that the session names, whether or not it is that account's: the turn is taken within the
// caller's address anyway, and so costs nobody else anything.
Turn TurnOf(const BackendRequest& request) {
  const std::string_view session = request.session;
  return Turn::Of(request.address, session.substr(0, session.find('.')));
}

}  // namespace

BackendResponse ToResponse(const Refusal& refusal) {
  Json::Object answer{{"errorCode", refusal.code}, {"message", refusal.what()}};
  answer.insert(answer.end(), refusal.detail.begin(), refusal.detail.end());
  return {refusal.status, Json(std::move(answer)).Dump()};
}

BackendService::BackendService(ServerSettings settings)
    : m_settings(std::move(settings)),
      m_attemptsByIdAndAddress(m_settings.limits.attemptsPerIdAndAddress, m_settings.limits.attemptWindow),
      m_attemptsById(m_settings.limits.attemptsPerId, m_settings.limits.attemptWindow),
      m_attemptsByAddress(m_settings.limits.attemptsPerAddress, m_settings.limits.attemptWindow),
      m_knownAddresses(m_settings.limits.knownAddressDays * kDay),
      m_signUps(m_settings.limits.signUpsPerMinute),
      m_signUpsByAddress(1, m_settings.limits.attemptWindow),
      m_transactions(m_settings.database),
      m_passwords(m_settings.cheapPasswords) {
  using namespace calls;
  AddRoutes<GetServerStatus, GetLatestVersion, GetServerTime, SignInWithToken, SignInWithFederation>(Access::Anyone);
  AddRoutes<GetUserInfo, CheckNicknameDuplication, GetGamerIndateByNickname, GetMyCountryCode, GetPrivateRows,
            GetMyPublicRows, GetPublicRows, GetPublicRowsOfGamer, GetPostList, GetRankRewardList, GetRTRankList,
            GetRTRankByUuid, GetMyRTRank, GetRankList, GetRankByUuid, GetMyRank, GetRankByScore, GetCouponList,
            GetNoticeList, GetEventList>(Access::AccountReads);
  AddRoutes<ChangeCustomToFederation, UpdateCustomEmail, LogOut, SignOut, UpdateNickname, CreateNickname,
            UpdateCountryCode, InsertRow, UpdateRow, SaveRows, InsertLog, ReceiveAdminPostItem, ReceiveUserPostItem,
            ReceiveRankReward, UpdateRTRankTable, UseCoupon>(Access::AccountWrites);

  // Nicknames from before their keys get them. The boards are read before the server takes its first call, so that
  // the first player to look at one does not wait for it; a board that cannot be read is read at its first use.
  m_transactions.Submit({.work = KeyNicknames, .done = [](const std::exception_ptr& error) {
                           if (error) log::Error("The old nicknames could not be given their keys");
                         }});
  std::promise<void> prepared;
  m_transactions.Submit({.work = [this](Database& db) { m_ranks.Prepare(db); },
                         .done =
                             [&prepared](const std::exception_ptr& error) {
                               if (error) log::Error("The boards could not be read at start");
                               prepared.set_value();
                             }});
  prepared.get_future().wait();

  m_routes[calls::SignUp::kName] = [this](const BackendRequest& request, const Json& arguments, const Reply& reply) {
    SignUp(request, Fields::Read<calls::SignUp>(arguments), reply);
  };
  m_routes[calls::SignIn::kName] = [this](const BackendRequest& request, const Json& arguments, const Reply& reply) {
    SignIn(request, Fields::Read<calls::SignIn>(arguments), reply);
  };
}

template <typename... Calls>
void BackendService::AddRoutes(Access access) {
  const auto routeOf = [&]<typename Call>() -> Route {
    return [this, access](const BackendRequest& request, const Json& arguments, const Reply& reply) {
      auto work = [access, session = request.session, call = Fields::Read<Call>(arguments)](Context& context) {
        if (access != Access::Anyone) Authenticate(context, session, access == Access::AccountWrites);
        return Handle(context, call);
      };
      Transact(std::move(work), reply, TurnOf(request));
    };
  };
  (m_routes.emplace(Calls::kName, routeOf.template operator()<Calls>()), ...);
}

std::vector<std::string> BackendService::CallNames() const {
  std::vector<std::string> names;
  for (const auto& [name, route] : m_routes) names.push_back(name);
  return names;
}

void BackendService::Serve(const BackendRequest& request, const Reply& reply) {
  try {
    const auto route = m_routes.find(request.call);
    if (route == m_routes.end()) throw Refusal::NotFound("no such call");
    route->second(request, Json::Parse(request.body, kDeepestRequest), reply);
  } catch (const JsonError& error) {
    reply(ToResponse(Refusal::Malformed(error.what())));
  } catch (const std::exception&) {
    reply(ToFailure(std::current_exception()));
  }
}

void BackendService::Transact(std::function<Json(Context&)> work, Reply reply, Turn turn) {
  const auto response = std::make_shared<BackendResponse>();
  m_transactions.Submit({
      .work =
          [this, response, work = std::move(work)](Database& db) {
            Context context{db, m_settings, m_ranks, m_settings.clock()};
            response->body = work(context).Dump();
            response->status = context.status;
          },
      .done = [response, reply = std::move(reply)](
                  std::exception_ptr error) { reply(error ? ToFailure(error) : std::move(*response)); },
      .turn = turn,
  });
}

void BackendService::AdmitPasswordWork(const std::string& address) {
  if (!address.empty() && !m_attemptsByAddress.Attempt(address, m_settings.clock())) throw TooManyAttempts();
}

namespace {

// Of an id's fingerprint and an address.
std::string PairKey(const std::string& idKey, const std::string& address) { return idKey + ' ' + address; }

// Names of turns at the hashing, which no address has.
constexpr std::string_view kSignUps = "sign-ups";
std::string StrangersTo(const std::string& idKey) { return "strangers to " + idKey; }

}  // namespace

void BackendService::SignUp(const BackendRequest& request, const calls::SignUp& call, const Reply& reply) {
  if (HasControlCharacter(call.id)) throw Refusal::Malformed("this cannot be an id");
  const std::string& address = request.address;
  if (!address.empty()) {
    // Counted first, so that an address is new only once, whether or not the server was busy then.
    const bool isNewcomer = m_signUpsByAddress.Attempt(address, m_settings.clock());
    // An address that has used up its attempts takes nothing of the server's rate, and one that the busy server
    // refuses has its attempt back, as nothing was hashed for it.
    AdmitPasswordWork(address);
    if (!m_signUps.Take(m_settings.clock(), isNewcomer ? 0 : m_settings.limits.signUpsPerMinute / 2.0)) {
      m_attemptsByAddress.Forgive(address);
      throw TooManyAttempts();
    }
  }
  const auto created = [this, pairKey = PairKey(Fingerprint(call.id), address), reply](BackendResponse response) {
    if (response.status == 201) m_knownAddresses.Meet(pairKey, m_settings.clock());
    reply(std::move(response));
  };
  // All sign-ups take one turn at the hashing, so that a flood of them from many addresses holds up a sign-in no
  // longer than one from a single address would.
  m_passwords.Hash(Turn::Of(kSignUps, address), call.password,
                   [this, id = call.id, address, created](std::optional<std::string> hash) {
                     if (!hash) return created(ToResponse(ServerFault()));
                     Transact([id, hash](Context& context) { return CreateAccount(context, id, *hash); }, created,
                              Turn::Of(address));
                   });
}

void BackendService::SignIn(const BackendRequest& request, const calls::SignIn& call, const Reply& reply) {
  AdmitPasswordWork(request.address);
  // By its hash, so that long ids take no more memory than short ones.
  const std::string idKey = Fingerprint(call.id);
  const std::string pairKey = PairKey(idKey, request.address);
  const std::int64_t now = m_settings.clock();
  if (!m_attemptsByIdAndAddress.Attempt(pairKey, now)) throw TooManyAttempts();
  // Guesses from everywhere else do not lock the owner out where the owner has signed in before.
  const bool isKnown = m_knownAddresses.Knows(pairKey, now);
  if (!isKnown && !m_attemptsById.Attempt(idKey, now)) throw TooManyAttempts();

  const auto credentials = std::make_shared<Credentials>();
  const auto onVerified = [this, credentials, idKey, pairKey, isKnown, address = request.address, reply](bool matches) {
    if (!matches) return reply(ToResponse(WrongIdOrPassword()));
    m_attemptsByIdAndAddress.Forgive(pairKey);
    if (!isKnown) m_attemptsById.Forgive(idKey);
    m_attemptsByAddress.Forgive(address);
    m_knownAddresses.Meet(pairKey, m_settings.clock());
    Transact([credentials](Context& context) { return SignInAs(context, *credentials); }, reply, Turn::Of(address));
  };
  m_transactions.Submit({
      .work = [credentials, id = call.id](Database& db) { *credentials = FindCredentials(db, id); },
      // Where the owner has signed in before, the address has a turn of its own at the hashing; elsewhere the
      // guesses at one id take one turn together, whichever addresses they come from.
      .done =
          [this, credentials, password = call.password,
           turn = isKnown ? Turn::Of(request.address, idKey) : Turn::Of(StrangersTo(idKey), request.address),
           onVerified, reply](std::exception_ptr error) {
            if (error) return reply(ToFailure(error));
            m_passwords.Verify(turn, password, credentials->passwordHash, onVerified);
          },
      .turn = Turn::Of(request.address),
  });
}

}  // namespace skewer::server
