#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "base/ref.h"

namespace skewer {

using Action = std::function<void()>;

// A function that ends with its owner: calling it does nothing once the owner is gone, or when it is empty.
//   backend.Read(table, {this, [this](const Result& result) { ... }});
template <typename... Args>
class Completion {
 public:
  Completion() = default;
  Completion(std::nullptr_t) {}
  Completion(Owner owner, std::function<void(Args...)> function)
      : m_owner(std::move(owner)), m_function(std::move(function)) {}

  explicit operator bool() const { return m_owner && m_function; }
  bool IsOwnedBy(const Owner& owner) const { return m_owner == owner; }

  void operator()(Args... args) const {
    // The copy keeps the function alive if it clears or replaces this completion.
    const auto function = m_function;
    if (*this) function(args...);
  }

 private:
  Owner m_owner;
  std::function<void(Args...)> m_function;
};

// Tells its subscribers, in the order they subscribed. A handler may subscribe, unsubscribe or destroy anything:
// a handler added during a raise waits for the next one, and one removed during a raise is not called.
template <typename... Args>
class Event {
 public:
  void Subscribe(Owner owner, std::function<void(Args...)> handler) {
    std::erase_if(m_handlers, [](const auto& subscribed) { return !*subscribed; });
    m_handlers.push_back(std::make_shared<Handler>(std::move(owner), std::move(handler)));
  }

  // Calls a member function of the owner: button.onClick.Subscribe(this, &Shop::OnClickBuy).
  template <typename T, typename Base, typename... Parameters>
  void Subscribe(T* owner, void (Base::*method)(Parameters...)) {
    Subscribe(owner, [owner, method](Args... args) { (owner->*method)(args...); });
  }

  // Ends every subscription of that owner.
  void Unsubscribe(const Owner& owner) {
    std::erase_if(m_handlers, [&](const auto& handler) { return handler->IsOwnedBy(owner); });
  }

  void Clear() { m_handlers.clear(); }

  bool HasSubscribers() const {
    for (const auto& handler : m_handlers) {
      if (*handler) return true;
    }
    return false;
  }

  void Raise(Args... args) const {
    const std::vector<std::weak_ptr<Handler>> subscribed(m_handlers.begin(), m_handlers.end());
    for (const auto& weak : subscribed) {
      if (const auto handler = weak.lock()) (*handler)(args...);
    }
  }

 private:
  using Handler = Completion<Args...>;

  std::vector<std::shared_ptr<Handler>> m_handlers;
};

}  // namespace skewer
