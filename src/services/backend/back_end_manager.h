#pragma once

#include <optional>

#include "platform/backend.h"
#include "services/backend/back_end_initialize.h"

namespace skewer {

class BackEndAuthentication;
class BackEndCoupon;
class BackEndFederationAuth;
class BackEndGameInfomation;
class BackEndGameLog;
class BackEndGameUserCountry;
class BackEndNickName;
class BackEndOperationManagement;
class BackEndOut;
class BackEndRanking;
class BackEndSocial;
class BackEndUserInfomation;

// The game's one way to the backend's services, which lie on its first child. It logs their outcomes, runs the
// continuations that their events carry, and does what must follow a sign-in. Without the backend it is never
// initialised, and its references are empty.
class BackEndManager final : public Component {
 public:
  // Only the first call does anything.
  void Init();
  // Forgets the sign-in, so that the title screen starts over.
  void Release();
  bool Initalized() const { return m_bBackEndInitalized; }

  void CustomLogin(const std::string& id, const std::string& pw, Completion<> successFunc = {},
                   Completion<> failedFunc = {});
  void CustomSignUp(const std::string& id, const std::string& pw, Completion<> successFunc = {},
                    Completion<> failedFunc = {});
  void TokenLogin(Completion<> successFunc, Completion<> failedFunc);
  void GPGSLogin();
  // Any kind but Google is ignored, without an answer.
  void ChangeCustomToFederation(FederationType type, Completion<bool> callBack = {});
  void UpdateNickName(const std::string& nickName, Completion<> successFunc, Completion<> failedFunc);
  void UpdateRandomNickName(Completion<> successFunc, Completion<> failedFunc);
  // Claims the operator's or a user's post with that key, if the mailbox holds one.
  void ReceivePostItem(const std::string& inDate, Completion<> action);

  Ref<BackEndInitialize> BackEndInit;
  Ref<BackEndAuthentication> BackEndAuth;
  Ref<BackEndFederationAuth> BackEndFederation;
  Ref<BackEndGameInfomation> BackEndGameInfo;
  Ref<BackEndUserInfomation> BackEndUserInfo;
  Ref<skewer::BackEndSocial> BackEndSocial;
  Ref<skewer::BackEndNickName> BackEndNickName;
  Ref<BackEndRanking> BackEndRank;
  Ref<skewer::BackEndOut> BackEndOut;
  Ref<skewer::BackEndGameUserCountry> BackEndGameUserCountry;
  Ref<skewer::BackEndCoupon> BackEndCoupon;
  Ref<skewer::BackEndOperationManagement> BackEndOperationManagement;
  Ref<skewer::BackEndGameLog> BackEndGameLog;

  CheckEvent OnBackEndInitailzed;
  CheckEvent OnBackEndServerStatus;
  CheckEvent OnBackEndServerVersion;
  CheckEvent OnBackEndServerTime;
  // Runs at the next sign-in through the game service, and is then cleared.
  Completion<> OnFederationLoginSuccess;

  // The last successful sign-in.
  std::optional<BackendResult> tokenInfo;
  // A sign-in waits to be handed over, in the next frame.
  bool isSuccess = false;
  // The device has its token.
  bool isSuccessTokenLogin = false;
  // The account may be new, and so may need a generated nickname.
  bool isUpdateNickName = false;
  bool m_bBackEndInitalized = false;

 protected:
  void OnFrame() override;

 private:
  void WireStartUpChecks();
  void WireSignIn();
  void WireFederation();
  void WireStorage();
  void WireOtherServices();
  void LogSuccess(SuccessEvent& event, const char* name);
  void LogOutcome(SuccessEvent& succeeded, FailureEvent& failed, const char* name);
  void LogOutcome(SuccessEvent& succeeded, ErrorEvent& failed, const char* name);

  void NoteSignIn(const BackendResult& signIn);
  void HandOver();
  void EnsureCountry();
  void EnsureNickName();

  bool m_bInitalized = false;
  // A generated nickname is on its way.
  bool m_namingAccount = false;
};

// The manager with its services, as the child "BackEndManager".
BackEndManager& BuildBackEndManager(Node& parent);

}  // namespace skewer
