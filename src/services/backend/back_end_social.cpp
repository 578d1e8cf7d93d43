/*
 * Turns mailbox calls into backend requests and keeps their answers in the two post lists. A fetch
 * replaces both lists and a granted claim takes its post out of one of them, in each case before
 * the success event is raised, so a continuation already sees the new state.
 */
#include "services/backend/back_end_social.h"

#include "base/log.h"
#include "platform/backend.h"

namespace skewer {
namespace {

std::vector<std::string> KeysOf(const std::vector<PostData>& posts) {
  std::vector<std::string> keys;
  for (const PostData& post : posts) keys.push_back(post.InDate);
  return keys;
}

void LogItems(std::string_view kind, const std::vector<PostData>& posts) {
  for (const PostData& post : posts) {
    if (post.ItemID != 0) log::Debug("{0} - itemID : {1}\n{0} - itemCount : {2}", kind, post.ItemID, post.ItemCount);
  }
}

}  // namespace

void BackEndSocial::GetPostList(Completion<> action) {
  Request(calls::GetPostList{}, OnSuccessGetPostList, action, OnFailedGetPostList,
          [this](const BackendResult& result) { KeepPosts(result); });
}

void BackEndSocial::KeepPosts(const BackendResult& result) {
  AdminPostDataList = ReadPosts(result.Rows("fromAdmin"), PT_ADMIN);
  UserPostDataList = ReadPosts(result.Rows("fromUser"), PT_USER);
  LogItems("AdminPost", AdminPostDataList);
  LogItems("UserPost", UserPostDataList);
  // Claims leave m_fetchedKeys alone: after a fetch of A and B and a claim of A, a fetch of B
  // alone still counts as changed. The order of the keys counts too. The first fetch is compared
  // with two empty lists, so an empty mailbox is then no change.
  const std::pair keys(KeysOf(AdminPostDataList), KeysOf(UserPostDataList));
  m_bChangedData = std::exchange(m_fetchedKeys, keys) != keys;
}

void BackEndSocial::ReceiveAdminPostItem(const std::string& inDate, Completion<> action,
                                         Completion<const std::string&> failed) {
  // The lambda copies inDate, which may refer to a string inside the very list that RemovePost
  // erases from, as it does when the front post is claimed.
  Request(calls::ReceiveAdminPostItem{inDate}, OnSuccessReceivePostItem, action, OnFailedReceivePostItem, failed,
          [=, this](const BackendResult&) { RemovePost(AdminPostDataList, inDate); });
}

void BackEndSocial::ReceiveUserPostItem(const std::string& inDate, Completion<> action,
                                        Completion<const std::string&> failed) {
  Request(calls::ReceiveUserPostItem{inDate}, OnSuccessReceivePostItem, action, OnFailedReceivePostItem, failed,
          [=, this](const BackendResult&) { RemovePost(UserPostDataList, inDate); });
}

void BackEndSocial::ReceiveAdminPostItem() {
  if (!AdminPostDataList.empty()) ReceiveAdminPostItem(AdminPostDataList.front().InDate, {});
}

void BackEndSocial::GetGamerIndateByNickname(const std::string& nickname, Completion<> successFunc,
                                             Completion<> failedFunc) {
  // Send rather than Request, since an answer without rows raises neither event and leaves
  // m_GamerIndate as it was.
  Send(calls::GetGamerIndateByNickname{nickname}, [=, this](const BackendResult& result) {
    if (!result.IsSuccess()) return OnFailedGetGamerIndate.Raise(failedFunc, result.ErrorCode());
    if (result.Rows().empty()) return;
    m_GamerIndate = result.Rows().front().TextOr("inDate");
    OnSuccessGetGamerIndate.Raise(successFunc);
  });
}

}  // namespace skewer
