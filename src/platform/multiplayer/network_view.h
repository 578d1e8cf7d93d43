#pragma once

#include <string>
#include <tuple>
#include <type_traits>

#include "platform/multiplayer/call_arguments.h"
#include "platform/multiplayer/multiplayer_client.h"
#include "platform/scene.h"

namespace skewer {

// Exchanges remote calls with the views of the same id on the other members' devices.
//   view.On("RPC_SetScore", this, &MatchManager::RPC_SetScore);   // void RPC_SetScore(int foodId, int score);
//   view.Call("RPC_SetScore", CallTarget::Others, foodId, score);
// A receiver that needs to know the sender takes a `const CallInfo&` after its other parameters. A call whose
// arguments are not of the receiver's number and kinds is dropped; their values are the receiver's to check.
class NetworkView final : public Component {
 public:
  explicit NetworkView(int viewId = 0) : m_viewId(viewId) {}

  int ViewId() const { return m_viewId; }
  // Before the first `On`.
  void SetViewId(int viewId) { m_viewId = viewId; }

  // The receiver is called for as long as its owner lives, active or not.
  template <typename T, typename Base, typename... Parameters>
  void On(const std::string& name, T* owner, void (Base::*receiver)(Parameters...)) {
    Register(name, owner, receiver, false);
  }

  // For a call that only the room's master may make: from anyone else it is dropped.
  template <typename T, typename Base, typename... Parameters>
  void OnFromMaster(const std::string& name, T* owner, void (Base::*receiver)(Parameters...)) {
    Register(name, owner, receiver, true);
  }

  // Reliable and in order. Where the target includes this client, its own receiver has run when this returns.
  // Outside a room it does nothing, and neither does a call of more than 8 KiB.
  template <typename... Arguments>
  void Call(const std::string& name, CallTarget target, const Arguments&... arguments) const {
    Send(name, target, Json::Array{call_arguments::Write(arguments)...});
  }

 private:
  // Fills a receiver's parameters, one after the other.
  struct Unpacker {
    const Json::Array& arguments;
    const CallInfo& info;
    std::size_t taken = 0;

    void Take(CallInfo& value) { value = info; }
    template <typename T>
    void Take(T& value) {
      if (taken == arguments.size()) throw JsonError("too few arguments");
      call_arguments::Read(arguments[taken++], value);
    }
  };

  template <typename T, typename Base, typename... Parameters>
  void Register(const std::string& name, T* owner, void (Base::*receiver)(Parameters...), bool masterOnly) {
    SetHandler(name, {owner, [=](const Json& arguments, const CallInfo& info) {
                        if (masterOnly && !info.fromMaster) return LogDropped(name, "not from the master");
                        std::tuple<std::remove_cvref_t<Parameters>...> values;
                        try {
                          Unpacker unpacker{arguments.AsArray(), info};
                          std::apply([&](auto&... value) { (unpacker.Take(value), ...); }, values);
                          if (unpacker.taken != unpacker.arguments.size()) throw JsonError("too many arguments");
                        } catch (const JsonError& error) {
                          return LogDropped(name, error.what());
                        }
                        std::apply([&](auto&... value) { (owner->*receiver)(std::move(value)...); }, values);
                      }});
  }

  void SetHandler(const std::string& name, MultiplayerClient::CallHandler handler) const;
  void Send(const std::string& name, CallTarget target, Json::Array arguments) const;
  static void LogDropped(const std::string& name, const char* reason);

  int m_viewId;
};

}  // namespace skewer
