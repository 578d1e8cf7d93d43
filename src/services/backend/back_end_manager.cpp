/*
 * Passes the game's requests on to the backend services and completes a sign-in in two stages.
 * NoteSignIn only records the result, and a later frame with an initialised backend saves the
 * token, then sees to the account's country and nickname. These follow-up steps are chained
 * through completions, so that a failure of one can start a second try.
 */
#include "services/backend/back_end_manager.h"

#include "base/log.h"
#include "data/find_row.h"
#include "framework/game_manager.h"
#include "framework/utils_class.h"
#include "player/user_manager.h"
#include "services/backend/back_end_account.h"
#include "services/backend/back_end_authentication.h"
#include "services/backend/back_end_federation_auth.h"
#include "services/backend/back_end_game_user_country.h"
#include "services/backend/back_end_nick_name.h"
#include "services/backend/back_end_social.h"

namespace skewer {

// tokenInfo and isSuccess are cleared together, because HandOver dereferences tokenInfo without a
// check of its own and relies on isSuccess having been set with it.
void BackEndManager::Release() {
  m_bBackEndInitalized = isUpdateNickName = isSuccess = isSuccessTokenLogin = false;
  tokenInfo.reset();
}

void BackEndManager::CustomLogin(const std::string& id, const std::string& pw, Completion<> successFunc,
                                 Completion<> failedFunc) {
  BackEndAuth->CustomLogin(id, pw, successFunc, failedFunc);
}

void BackEndManager::CustomSignUp(const std::string& id, const std::string& pw, Completion<> successFunc,
                                  Completion<> failedFunc) {
  BackEndAuth->CustomSignUp(id, pw, successFunc, failedFunc);
}

void BackEndManager::TokenLogin(Completion<> successFunc, Completion<> failedFunc) {
  BackEndAuth->BackendTokenLogin(successFunc, failedFunc);
}

void BackEndManager::GPGSLogin() { BackEndFederation->GoogleAuthorizeFederation(); }

void BackEndManager::ChangeCustomToFederation(FederationType type, Completion<bool> callBack) {
  if (type == FederationType::Google) BackEndFederation->ChangeCustomToFederation(type, callBack);
}

void BackEndManager::UpdateNickName(const std::string& nickName, Completion<> successFunc, Completion<> failedFunc) {
  BackEndNickName->UpdateNickName(nickName, successFunc, failedFunc);
}

void BackEndManager::UpdateRandomNickName(Completion<> successFunc, Completion<> failedFunc) {
  log::Debug("UpdateRandomNickName");
  UpdateNickName(UtilsClass::GetUniqueID(), successFunc, failedFunc);
}

// The operator's list is searched first, so a key found in both claims the operator's post. With
// the key in neither list, nothing is sent and the action does not run.
void BackEndManager::ReceivePostItem(const std::string& inDate, Completion<> action) {
  if (FindRow(BackEndSocial->AdminPostDataList, &PostData::InDate, inDate)) {
    BackEndSocial->ReceiveAdminPostItem(inDate, action);
  } else if (FindRow(BackEndSocial->UserPostDataList, &PostData::InDate, inDate)) {
    BackEndSocial->ReceiveUserPostItem(inDate, action);
  }
}

// Two sign-ins before the next frame lead to one hand-over, with the later result.
void BackEndManager::NoteSignIn(const BackendResult& signIn) {
  isSuccess = true;
  tokenInfo = signIn;
}

void BackEndManager::OnFrame() {
  // The order of the test matters: until the backend is initialised the exchange is not reached,
  // so a waiting sign-in is kept. Once reached, it clears the flag before HandOver, so a failed
  // save is not repeated in every frame.
  if (m_bBackEndInitalized && std::exchange(isSuccess, false)) HandOver();
}

void BackEndManager::HandOver() {
  const BackendResult saved = Backend().SaveToken(*tokenInfo);
  isSuccessTokenLogin = saved.IsSuccess();
  if (!isSuccessTokenLogin) return log::Warning("토큰 로그인 실패: {}", saved.ToString());

  log::Debug("토큰 로그인 성공");
  EnsureCountry();
  // Only the account itself can tell whether it has a nickname, and one that the player chose must stay. Every read
  // looks, not only the one after a sign-up: an account whose first read failed would otherwise keep no name for good.
  isUpdateNickName = false;
  const Completion<> onAccountRead(this, [this] { EnsureNickName(); });
  // The second read has no failure continuation, so there are two tries at most. If both fail, the
  // nickname is left for a later sign-in.
  BackEndUserInfo->GetUserInfo(onAccountRead, {this, [=, this] { BackEndUserInfo->GetUserInfo(onAccountRead, {}); }});
}

void BackEndManager::EnsureCountry() {
  const Completion<> setAgain(this, [this] { BackEndGameUserCountry->UpdateCountryCode({}, {}); });
  const Completion<> set(this, [=, this] { BackEndGameUserCountry->UpdateCountryCode({}, setAgain); });
  // A failed read is the cue to set a country, and a successful one needs nothing more. The
  // repeated update passes no continuations, so at most two are sent.
  BackEndGameUserCountry->GetMyCountryCode({}, set);
}

void BackEndManager::EnsureNickName() {
  // A guest's sign-up signs in twice, and the second read may come before the first name has arrived.
  if (BackEndUserInfo->hasNickName || std::exchange(m_namingAccount, true)) return;
  // UpdateNickName stores the name before it reports success, so the profile receives one that the
  // server has accepted.
  const Completion<> copyToProfile(this, [this] {
    m_namingAccount = false;
    Game().UserManager().m_UserInfoData.nickname = BackEndNickName->m_Nickname;
  });
  // The flag stays up between the two tries, so that another account read cannot start a second
  // naming, and comes down after the last failure.
  const Completion<> givenUp(this, [this] { m_namingAccount = false; });
  UpdateRandomNickName(copyToProfile, {this, [=, this] { UpdateRandomNickName(copyToProfile, givenUp); }});
}

}  // namespace skewer
