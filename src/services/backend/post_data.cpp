/*
 * Reads the backend's rows into PostData and removes posts by key. Missing or malformed fields
 * become empty or 0 instead of failing the whole list.
 */
#include "services/backend/post_data.h"

#include "base/text.h"
#include "protocol/cells.h"

namespace skewer {
namespace {

PostData ReadPost(const BackendRow& row, EPOST_TYPE type) {
  PostData post{.PostType = type,
                .InDate = row.TextOr("inDate"),
                .Title = row.TextOr("title"),
                .Content = row.TextOr("content"),
                .ReceiverNickname = row.TextOr("receiverNickname")};
  // An operator's post keeps an empty SenderNickname, even if its row has one.
  if (type != PT_ADMIN) post.SenderNickname = row.TextOr("senderNickname");
  if (row.Has("expirationDate")) post.ExpirationDate = row.Date("expirationDate");
  if (row.Has("item", "M")) {
    // The id lies inside the item map but the count beside it on the row. Text that is no number
    // gives 0, and LogItems passes over an ItemID of 0.
    post.ItemID = ParseNumber<int>(row.Map("item").TextOr("ItemID")).value_or(0);
    post.ItemCount = ParseNumber<int>(row.TextOr("itemCount")).value_or(0);
  }
  return post;
}

}  // namespace

std::vector<PostData> ReadPosts(const std::vector<BackendRow>& rows, EPOST_TYPE type) {
  std::vector<PostData> posts;
  for (const BackendRow& row : rows) posts.push_back(ReadPost(row, type));
  return posts;
}

void RemovePost(std::vector<PostData>& posts, const std::string& inDate) {
  std::erase_if(posts, [&](const PostData& post) { return post.InDate == inDate; });
}

}  // namespace skewer
