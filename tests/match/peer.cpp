/*
 * Drives a relay client from the test's own thread: a method starts a request, then `Await` runs
 * the tasks in `m_queue` until the client's state shows the answer.
 */
#include "match/peer.h"

#include <stdexcept>
#include <thread>

namespace skewer {

Peer::Peer(const std::string& serverUrl, const std::string& gameVersion) : m_client({serverUrl, {}}, m_queue) {
  m_client.onConnectedToMaster.Subscribe(m_scope, [this] { m_client.JoinLobby(); });
  m_client.onRoomListUpdate.Subscribe(m_scope, [this](const std::vector<RoomInfo>& rooms) { m_rooms = rooms; });
  m_client.Connect(gameVersion);
  Await([this] { return m_client.InLobby(); });
}

void Peer::Create(const RoomInfo& room) {
  m_client.CreateRoom(room);
  Await([this] { return m_client.InRoom(); });
}

void Peer::Join(const std::string& name) {
  m_client.JoinRoom(name);
  Await([this] { return m_client.InRoom(); });
}

void Peer::Leave() {
  m_client.LeaveRoom();
  Await([this] { return m_client.InLobby(); });
}

void Peer::Listen(int view, const std::string& name) {
  const auto keep = [this, name](const Json& arguments, const CallInfo&) {
    m_heard[name].push_back(arguments.AsArray());
  };
  m_client.SetCallHandler(view, name, {m_scope, keep});
}

// The condition is tested again after each single task, so tasks behind the one that fulfils it
// stay queued for the next wait. A condition that already holds returns at once, without running
// any.
void Peer::Await(const std::function<bool()>& condition, const std::function<void()>& meanwhile) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("The peer waited in vain");
    if (meanwhile) meanwhile();
    if (!m_queue->RunOne()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

}  // namespace skewer
