#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "protocol/backend_calls.h"
#include "server/server_settings.h"

namespace skewer::server {

class Database;

enum class ServerStatus { Online, Offline, Maintenance };

// What a post or a coupon gives. The server does not know what the ids mean.
struct Goods {
  int item = 0;  // 0 for nothing.
  int count = 0;
};

struct Post {
  std::string title;
  std::string content;
  Goods goods;
  int days = 7;
  // A nickname; empty for everyone, those who sign up before it expires included.
  std::string to;
  // With a name here it comes as a post from a user.
  std::string from;
};

struct Coupon {
  // Empty for a random one.
  std::string code;
  std::string title;
  Goods goods;
  int days = 30;
  // How many accounts may use it; 0 for any number.
  int uses = 0;
};

struct Announcement {
  std::string title;
  std::string content;
  std::string author;
  std::string linkUrl;
  std::string linkButton;
};

// For those who hold these ranks at this moment.
struct RankReward {
  std::string column;
  int firstRank = 1;
  int lastRank = 1;
  std::string title;
  std::string content;
  Goods goods;
  int days = 7;
};

// What the server's operator can do. It works on the database, whether or not a server is running on it, and takes
// effect at once. Everything throws std::runtime_error with a message for the operator.
class Operator {
 public:
  explicit Operator(const std::string& database, CalendarClock clock = SystemTime);
  ~Operator();

  void SetStatus(ServerStatus status);
  void SetLatestVersion(StorePlatform platform, const std::string& version, bool forced);
  void SendPost(const Post& post);
  // Gives the code, which cannot be looked up later.
  std::string IssueCoupon(const Coupon& coupon);
  void PublishNotice(const Announcement& notice);
  void PublishEvent(const Announcement& event, int days = 7);
  // Gives the number of accounts rewarded.
  int RewardRanks(const RankReward& reward);
  // A blocked account also leaves the boards.
  void SetBlocked(const std::string& nickname, bool blocked);

 private:
  std::int64_t InDays(int days) const;
  void Announce(const Announcement& announcement, std::int64_t ends);

  std::unique_ptr<Database> m_db;
  CalendarClock m_clock;
};

}  // namespace skewer::server
