#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace skewer {

class BackendRow;

enum EPOST_TYPE { PT_ADMIN, PT_USER, PT_RANK_REWARD, PT_NONE };

// One post of the mailbox. Whatever its row lacks is empty or 0.
struct PostData {
  EPOST_TYPE PostType = PT_NONE;
  // The key by which it is claimed.
  std::string InDate;
  std::string Title;
  std::string Content;
  // Unix seconds.
  std::int64_t ExpirationDate = 0;
  // The attached goods, by their id in the goods table.
  int ItemID = 0;
  int ItemCount = 0;
  std::string ReceiverNickname;
  std::string SenderNickname;
};

std::vector<PostData> ReadPosts(const std::vector<BackendRow>& rows, EPOST_TYPE type);
void RemovePost(std::vector<PostData>& posts, const std::string& inDate);

}  // namespace skewer
