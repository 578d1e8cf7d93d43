/*
 * Connects the game service's sign-in with the backend's. Both public flows first make sure that
 * the player is authenticated with the game service, asking if need be, and then send its identity
 * token to the backend: `SignIn` to enter an account, `Link` to convert the present one. Success
 * is also written to the player's profile, which is shared with the rest of the game.
 */
#include "services/backend/back_end_federation_auth.h"

#include "base/log.h"
#include "framework/game_manager.h"
#include "platform/game_service.h"
#include "player/user_manager.h"

namespace skewer {
namespace {

constexpr char kFederationFailed[] = "FederationFailed";

UserInfoData& Profile() { return Game().UserManager().m_UserInfoData; }

}  // namespace

void BackEndFederationAuth::Init() {
  m_gameService->Activate(
      {.requestServerAuthCode = true, .requestEmail = true, .requestIdentityToken = true, .debugLog = true});
}

std::optional<std::string> BackEndFederationAuth::GetFederationToken() const {
  if (m_gameService->IsAuthenticated()) return m_gameService->IdentityToken();
  log::Error("The player is not authenticated with the game service");
  return std::nullopt;
}

void BackEndFederationAuth::GoogleAuthorizeFederation(Completion<> CallBack) {
  // An authenticated player skips the question. On this path the profile's `id` is left alone, and
  // `CallBack` waits for the backend, whether it accepts or not.
  if (m_gameService->IsAuthenticated()) return SignIn({this, [CallBack](bool) { CallBack(); }});

  // Runs as the `done` of `SignIn`, so the e-mail replaces the profile's `id` only once the
  // backend has accepted the sign-in.
  const auto takeEmail = [this](bool signedIn) {
    if (signedIn) Profile().id = m_gameService->Email();
  };
  const auto onAnswer = [=, this](bool authenticated, const std::string&) {
    authenticated ? SignIn({this, takeEmail}) : OnFederationFailed.Raise();
    CallBack();
  };
  m_gameService->Authenticate({this, onAnswer});
}

void BackEndFederationAuth::SignIn(Completion<bool> done) {
  const calls::SignInWithFederation call{GetFederationToken().value_or(""), FederationType::Google, "gpgs 인증"};
  Send(call, [=, this](const BackendResult& result) {
    if (result.IsSuccess()) {
      // `tokenInfo` is in place before the event, but `signUpType` is written after its handlers
      // have run, and `done` comes last.
      tokenInfo = result;
      isSuccess = true;
      OnFederationSuccess.Raise();
      Profile().signUpType = kSignUpGameService;
    } else {
      log::Debug("{}", result.ToString());
      OnFederationFailed.Raise();
    }
    done(result.IsSuccess());
  });
}

void BackEndFederationAuth::ChangeCustomToFederation(FederationType type, Completion<bool> resultCallBack) {
  // The last argument decides what a failure reports: here the fixed `kFederationFailed`, but the
  // backend's own error code when the player had to be asked first.
  if (m_gameService->IsAuthenticated()) return Link(type, resultCallBack, false);

  const auto onAnswer = [=, this](bool authenticated, const std::string& message) {
    log::Debug("{}", message);
    if (authenticated) return Link(type, resultCallBack, true);
    OnChangeCustomToFederationFailed.Raise(kFederationFailed);
    resultCallBack(false);
  };
  m_gameService->Authenticate({this, onAnswer});
}

void BackEndFederationAuth::Link(FederationType type, Completion<bool> resultCallBack, bool reportErrorCode) {
  const calls::ChangeCustomToFederation call{GetFederationToken().value_or(""), type};
  Send(call, [=, this](const BackendResult& result) {
    if (result.IsSuccess()) {
      // The caller's completion runs before the profile changes, the success event after it. Code
      // that needs the new `id` or `signUpType` belongs in a handler of the event.
      resultCallBack(true);
      Profile().id = m_gameService->Email();
      Profile().signUpType = kSignUpGameService;
      return OnChangeCustomToFederationSuccess.Raise();
    }
    // These two cases differ only in the log. Every unsuccessful answer goes on to raise the
    // failure event and give the caller false.
    if (result.StatusCode() == "200") log::Debug("The game service's account is already registered");
    if (result.StatusCode() == "403") log::Debug("The player is blocked: {}", result.ErrorCode());
    OnChangeCustomToFederationFailed.Raise(reportErrorCode ? result.ErrorCode() : kFederationFailed);
    resultCallBack(false);
  });
}

}  // namespace skewer
