// How BackEndManager is put together with its services, and what it does at each of their events.

#include "base/log.h"
#include "platform/scene.h"
#include "player/storage/back_end_game_infomation.h"
#include "player/storage/back_end_game_log.h"
#include "services/backend/back_end_account.h"
#include "services/backend/back_end_authentication.h"
#include "services/backend/back_end_coupon.h"
#include "services/backend/back_end_federation_auth.h"
#include "services/backend/back_end_game_user_country.h"
#include "services/backend/back_end_manager.h"
#include "services/backend/back_end_nick_name.h"
#include "services/backend/back_end_operation_management.h"
#include "services/backend/back_end_ranking.h"
#include "services/backend/back_end_social.h"
#include "services/stand_ins/absent_game_service.h"

namespace skewer {
namespace {

// The fold over the comma adds the services from left to right, in the order of the list.
template <typename... Services>
void AddAll(Node& node) {
  (node.Add<Services>(), ...);
}

// The types are deduced from the references, so each Ref gets the component of its own type,
// whatever the order of the arguments.
template <typename... Services>
void FindAll(const Node& node, Ref<Services>&... services) {
  ((services = node.Get<Services>()), ...);
}

}  // namespace

// Puts the manager on a child of the parent and the services on a node below it. Nothing is
// subscribed yet, and apart from BackEndGameLog the manager's references are filled by Init.
BackEndManager& BuildBackEndManager(Node& parent) {
  auto& manager = parent.AddChild("BackEndManager").Add<BackEndManager>();
  // Init looks for the services at Child(0), so this node has to stay the manager's first child.
  Node& services = manager.GetNode().AddChild("Services");
  AddAll<BackEndInitialize, BackEndAuthentication, BackEndGameInfomation, BackEndUserInfomation, BackEndSocial,
         BackEndNickName, BackEndRanking, BackEndOut, BackEndGameUserCountry, BackEndCoupon,
         BackEndOperationManagement>(services);
  // Added apart from the list above because it needs its game service before Init calls the
  // federation's own Init.
  services.Add<BackEndFederationAuth>().m_gameService = services.Add<AbsentGameService>();
  // Set here because the lookup in Init does not cover it.
  manager.BackEndGameLog = services.Add<BackEndGameLog>();
  return manager;
}

void BackEndManager::Init() {
  log::Debug("BackendManager Init");
  // A second call must stop here, or the handlers would be subscribed again and each continuation
  // would run twice.
  if (std::exchange(m_bInitalized, true)) return;
  m_bBackEndInitalized = false;
  FindAll(GetNode().Child(0), BackEndInit, BackEndAuth, BackEndFederation, BackEndGameInfo, BackEndUserInfo,
          BackEndSocial, BackEndNickName, BackEndRank, BackEndOut, BackEndGameUserCountry, BackEndCoupon,
          BackEndOperationManagement);
  // Wiring needs the references found above. It comes before the services' own Init calls, so that
  // an event raised by one of those would find its handler.
  WireStartUpChecks();
  WireSignIn();
  WireFederation();
  WireStorage();
  WireOtherServices();
  BackEndFederation->Init();
  BackEndGameInfo->Init();
  BackEndSocial->Init();
}

void BackEndManager::WireStartUpChecks() {
  // The handler keeps `to` by reference and `name` as a bare pointer, so pass an event that lives
  // as long as the manager and a string literal.
  const auto passOn = [this](CheckEvent& from, CheckEvent& to, const char* name) {
    from.Subscribe(this, [&to, name](bool result, const std::string& text) {
      log::Debug("{} Result : {}\n{}", name, result, text);
      to.Raise(result, text);
    });
  };
  // Subscribed ahead of the passing on below, so that listeners of the manager's own event find
  // the flag up to date.
  BackEndInit->OnBackEndInitailzed.Subscribe(this, [this](bool result, auto&) { m_bBackEndInitalized = result; });
  passOn(BackEndInit->OnBackEndInitailzed, OnBackEndInitailzed, "BackEndInitailzed");
  passOn(BackEndInit->OnBackEndServerStatus, OnBackEndServerStatus, "BackEnd Server Status");
  passOn(BackEndInit->OnBackEndServerVersion, OnBackEndServerVersion, "BackEnd Server Version");
  passOn(BackEndInit->OnBackEndServerTime, OnBackEndServerTime, "BackEnd Server Time");
}

void BackEndManager::WireSignIn() {
  BackEndAuthentication& auth = *BackEndAuth;
  LogOutcome(auth.OnCustomLoginSuccess, auth.OnCustomLoginFailed, "CustomLogin");
  LogOutcome(auth.OnCustomSignUpSuccess, auth.OnCustomSignUpFailed, "CustomSignUp");
  LogOutcome(auth.OnTokenLoginSuccess, auth.OnTokenLoginFailed, "TokenLogin");
  // The three ways to sign in share this step. It is subscribed after LogOutcome, which puts the
  // caller's continuation ahead of NoteSignIn, and it reads tokenInfo when the event comes, not
  // now.
  for (SuccessEvent* signedIn : {&auth.OnCustomLoginSuccess, &auth.OnCustomSignUpSuccess, &auth.OnTokenLoginSuccess}) {
    signedIn->Subscribe(this, [this](auto&) { NoteSignIn(BackEndAuth->tokenInfo); });
  }
  // Set for a new custom account and, further down, for a federation login, but not for a custom
  // or token login.
  auth.OnCustomSignUpSuccess.Subscribe(this, [this](auto&) { isUpdateNickName = true; });
}

void BackEndManager::WireFederation() {
  BackEndFederationAuth& federation = *BackEndFederation;
  federation.OnFederationSuccess.Subscribe(this, [this] {
    log::Debug("Success FederationLogin");
    // The callback is taken out before it runs, so it serves one login, and a callback that it
    // sets for the next one is not wiped. It runs ahead of NoteSignIn.
    std::exchange(OnFederationLoginSuccess, {})();
    NoteSignIn(BackEndFederation->tokenInfo);
    isUpdateNickName = true;
  });
  federation.OnFederationFailed.Subscribe(this, [] { log::Debug("Failed FederationLogin"); });
  federation.OnChangeCustomToFederationSuccess.Subscribe(this, [] { log::Debug("Success ChangeCustomToFederation"); });
  federation.OnChangeCustomToFederationFailed.Subscribe(this,
                                                        [](auto&) { log::Debug("Failed ChangeCustomToFederation"); });
}

void BackEndManager::WireStorage() {
  // A failed save carries no continuation, so there is nothing to run here. A rejected token gets
  // a second log line and no other treatment.
  BackEndGameInfo->OnUpdateDataFailed.Subscribe(this, [](const std::string& error, const std::string& table) {
    log::Debug("Faild Data Update {} Table Name : {}", error, table);
    if (error == backend_error::kBadUnauthorized) log::Debug("Token Err");
  });
}

void BackEndManager::WireOtherServices() {
  auto& account = *BackEndUserInfo;
  LogOutcome(account.OnGetUserInfoSuccess, account.OnGetUserInfoFailed, "GetUserInfo");
  LogOutcome(account.OnUpdateCustomEmailSuccess, account.OnUpdateCustomEmailFailed, "UpdateCustomEmail");
  auto& mail = *BackEndSocial;
  // The type of the failure event picks the overload. This one is a FailureEvent, so the caller's
  // second continuation runs on failure. The next one is an ErrorEvent, whose failure is only
  // logged here.
  LogOutcome(mail.OnSuccessGetGamerIndate, mail.OnFailedGetGamerIndate, "GetGamerIndateByNickname");
  LogOutcome(mail.OnSuccessGetPostList, mail.OnFailedGetPostList, "GetPostList");
  LogOutcome(mail.OnSuccessReceivePostItem, mail.OnFailedReceivePostItem, "ReceivePostItem");
  auto& nickName = *BackEndNickName;
  LogOutcome(nickName.OnCreateNickNameSuccess, nickName.OnCreateNickNameFailed, "CreateNickName");
  LogOutcome(nickName.OnUpdateNickNameSuccess, nickName.OnUpdateNickNameFailed, "UpdateNickName");
  LogOutcome(BackEndRank->OnGetRankListSuccess, BackEndRank->OnGetRankListFailed, "GetRankList");
  LogOutcome(BackEndRank->OnGetMyRankSuccess, BackEndRank->OnGetMyRankFailed, "GetMyRank");
  LogOutcome(BackEndOut->OnLogoutSuccess, BackEndOut->OnLogoutFailed, "LogOut");
  LogOutcome(BackEndOut->OnSignOutSuccess, BackEndOut->OnSignOutFailed, "SignOut");
  auto& country = *BackEndGameUserCountry;
  LogOutcome(country.OnGetMyCountryCodeSuccess, country.OnGetMyCountryCodeFailed, "OnGetMyCountryCode");
  LogOutcome(country.OnUpdateCountryCodeSuccess, country.OnUpdateCountryCodeFailed, "OnUpdateCountryCode");
  LogOutcome(BackEndCoupon->OnGetCouponListSuccess, BackEndCoupon->OnGetCouponListFailed, "GetCouponList");
  LogOutcome(BackEndCoupon->OnUseCouponSuccess, BackEndCoupon->OnUseCouponFailed, "UseCoupon");
}

// Runs the continuation that the service put into the event. A success event needs exactly one
// such subscription: with none the caller never hears back, with two it is called twice. The name
// is kept as a pointer, hence the literals.
void BackEndManager::LogSuccess(SuccessEvent& event, const char* name) {
  event.Subscribe(this, [name](const Completion<>& continuation) {
    log::Debug("Success {}", name);
    continuation();
  });
}

// Here the failure event brings its own continuation, so one of the two runs for either outcome.
void BackEndManager::LogOutcome(SuccessEvent& succeeded, FailureEvent& failed, const char* name) {
  LogSuccess(succeeded, name);
  failed.Subscribe(this, [name](const Completion<>& continuation, const std::string& error) {
    log::Debug("Failed {} {}", name, error);
    continuation();
  });
}

// An ErrorEvent holds just the error text, so the success continuation is dropped on failure. A
// caller that must know passes a `failed` completion to the service instead.
void BackEndManager::LogOutcome(SuccessEvent& succeeded, ErrorEvent& failed, const char* name) {
  LogSuccess(succeeded, name);
  failed.Subscribe(this, [name](const std::string& error) { log::Debug("Failed {} {}", name, error); });
}

}  // namespace skewer
