#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/main_queue.h"
#include "platform/multiplayer.h"

namespace skewer {

// Another client of the relay, which says only what a test makes it say. Destroying it is like killing its process.
class Peer {
 public:
  Peer(const std::string& serverUrl, const std::string& gameVersion);

  MultiplayerClient& Client() { return m_client; }
  const std::vector<RoomInfo>& Rooms() const { return m_rooms; }

  // Each waits for the relay's answer.
  void Create(const RoomInfo& room);
  void Join(const std::string& name);
  void Leave();

  template <typename... Arguments>
  void Say(int view, const std::string& name, const Arguments&... arguments) {
    m_client.SendCall(view, name, CallTarget::Others, Json::Array{call_arguments::Write(arguments)...});
  }
  // From now on keeps the arguments of every such call, for `Heard`.
  void Listen(int view, const std::string& name);
  const std::vector<Json::Array>& Heard(const std::string& name) { return m_heard[name]; }

  // Takes in what the relay says, and does `meanwhile`, until the condition holds. Throws after a minute.
  void Await(const std::function<bool()>& condition, const std::function<void()>& meanwhile = {});

 private:
  Scope m_scope;
  std::shared_ptr<MainQueue> m_queue = std::make_shared<MainQueue>();
  MultiplayerClient m_client;
  std::vector<RoomInfo> m_rooms;
  std::map<std::string, std::vector<Json::Array>> m_heard;
};

}  // namespace skewer
