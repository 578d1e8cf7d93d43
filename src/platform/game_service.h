#pragma once

#include <string>

#include "platform/scene/component.h"

namespace skewer {

struct GameServiceOptions {
  bool requestServerAuthCode = false;
  bool forceRefresh = false;
  bool requestEmail = false;
  bool requestIdentityToken = false;
  bool debugLog = false;
};

// The phone platform's own accounts, with which a player can sign in to the backend.
class GameService : public Component {
 public:
  // Makes it the platform's sign-in service.
  virtual void Activate(const GameServiceOptions& options) = 0;
  // Answers once, in a later frame, with whether the player is authenticated and a message for the log.
  virtual void Authenticate(Completion<bool, const std::string&> done) = 0;
  virtual bool IsAuthenticated() const = 0;

  // Of the authenticated player. The token is that of "protocol/identity_token.h", and a secret.
  virtual std::string IdentityToken() const = 0;
  virtual std::string DisplayName() const = 0;
  virtual std::string Email() const = 0;
};

}  // namespace skewer
