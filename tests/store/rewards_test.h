#pragma once

#include <array>

#include "app/road_to_lobby.h"
#include "server/operator.h"
#include "server_support/caller.h"
#include "services/services_test.h"

namespace skewer {

// A player on the Play screen, against the embedded server, with a way to see what each step has paid.
class RewardsTest : public ServicesTest {
 protected:
  // Gold, bills and grume points.
  using Goods = std::array<double, 3>;
  static constexpr Goods kNothing{};

  // Also a restart, on the same storage.
  void Enter() {
    const bool first = !backend;
    backend = &StartWatched();
    Drive().RunFrames();
    PassTitle(Drive());
    PassWelcome(Drive());
    if (first) Gained();
  }

  // Since the last call.
  Goods Gained() {
    Settle();
    const Goods now{static_cast<double>(wallet::Balance(GT_GOLD)), static_cast<double>(wallet::Balance(GT_BILL)),
                    static_cast<double>(wallet::Balance(GT_GRUME_POINT))};
    const Goods before = std::exchange(m_balance, now);
    return {now[0] - before[0], now[1] - before[1], now[2] - before[2]};
  }

  void DismissNotice(std::string_view key = "ui_noti_receive_somtihing") {
    ExpectMessage(key);
    Drive().Back();
    Settle();
  }

  void PassDays(int days) { Drive().GetHost().unixSeconds += days * 24 * 3600; }
  server::Operator Operator() { return server::Operator(DatabaseFile()); }

  // Makes every call of that kind fail.
  template <typename Call>
  void Refuse() {
    backend->intercept = [](const BackendCall& call) -> std::optional<BackendResult> {
      if (call.name != Call::kName) return std::nullopt;
      return BackendResult::Failure(500, backend_error::kServerFault);
    };
  }

  // "Rival1" and on. Rival n has n wins, 1000 n points and a combo of 100 - n.
  void AddRivals(int count) {
    for (int n = 1; n <= count; ++n) {
      test::Caller rival({Application::ServerUrl()});
      const std::string name = "Rival" + std::to_string(n);
      rival(calls::SignUp{name, "a good password"});
      rival(calls::UpdateNickname{name});
      UserInfoData profile;
      profile.Init();
      profile.iconID += n % 40;
      rival(calls::InsertRow{profile.tableName, profile.GetParam()});
      for (const auto& [column, value] : {std::pair{"victory", n}, {"maxScore", 1000 * n}, {"maxCombo", 100 - n}}) {
        ASSERT_EQ(rival(calls::UpdateRTRankTable{"UserMatchData", column, value, ""}).Error(), "");
      }
    }
  }

  WatchedBackend* backend = nullptr;

 private:
  Goods m_balance{};
};

}  // namespace skewer
