#pragma once

#include <optional>

#include "platform/backend.h"
#include "services/backend/back_end_service.h"

namespace skewer {

class GameService;

// Signs in through the phone's game service, and hands a guest's or an e-mail account over to it.
class BackEndFederationAuth final : public BackEndService {
 public:
  void Init();
  // Nothing unless the player is authenticated with the game service.
  std::optional<std::string> GetFederationToken() const;
  // `CallBack` runs once: after the backend's answer, or, where the game service had to ask the player, after that.
  void GoogleAuthorizeFederation(Completion<> CallBack = {});
  // A hook for a sign-in that this game does not offer yet.
  void AppleAuthorizeFederation() {}
  void ChangeCustomToFederation(FederationType type, Completion<bool> resultCallBack = {});

  Event<> OnFederationSuccess;
  Event<> OnFederationFailed;
  Event<> OnChangeCustomToFederationSuccess;
  ErrorEvent OnChangeCustomToFederationFailed;

  Ref<GameService> m_gameService;
  // The last successful sign-in.
  BackendResult tokenInfo;
  bool isSuccess = false;

 private:
  void SignIn(Completion<bool> done);
  void Link(FederationType type, Completion<bool> resultCallBack, bool reportErrorCode);
};

}  // namespace skewer
