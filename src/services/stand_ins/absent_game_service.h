/*
 * Stands in for a game service on a device without one: it refuses each sign-in with a message and
 * gives out empty identity details.
 */
#pragma once

#include "platform/game_service.h"

namespace skewer {

// A desktop has no game service, so nobody is ever authenticated.
class AbsentGameService final : public GameService {
 public:
  void Activate(const GameServiceOptions&) override {}
  void Authenticate(Completion<bool, const std::string&> done) override { StartRoutine(Refuse(std::move(done))); }
  bool IsAuthenticated() const override { return false; }
  std::string IdentityToken() const override { return {}; }
  std::string DisplayName() const override { return {}; }
  std::string Email() const override { return {}; }

 private:
  static Routine Refuse(Completion<bool, const std::string&> done) {
    // The refusal waits a frame, so that the caller has returned from Authenticate before its
    // handler runs.
    co_await NextFrame();
    done(false, "This device has no game service");
  }
};

}  // namespace skewer
