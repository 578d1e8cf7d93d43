#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <typeinfo>

namespace skewer {

// Anything that a Ref can point at, or that can own a subscription or a completion.
class Referable {
 public:
  Referable() = default;
  Referable(const Referable&) = delete;
  Referable& operator=(const Referable&) = delete;

 protected:
  ~Referable() = default;

  // Empties every Ref to this object ahead of its destructor.
  void ExpireRefs() { m_life.reset(); }

 private:
  template <typename T>
  friend class Ref;

  std::shared_ptr<const void> m_life = std::make_shared<char>();
};

[[noreturn]] void ThrowEmptyRef(const std::type_info& pointerType);

// A pointer that reads as empty once its target is destroyed. Using an empty one throws. T may be incomplete
// everywhere except where the Ref is made.
template <typename T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : m_target(target) {
    if (target) m_life = static_cast<const Referable*>(target)->m_life;
  }
  Ref(T& target) : Ref(&target) {}
  template <typename U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
  Ref(const Ref<U>& other) : Ref(other.Get()) {}

  T* Get() const { return m_life.expired() ? nullptr : m_target; }
  explicit operator bool() const { return !m_life.expired(); }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    if (m_life.expired()) ThrowEmptyRef(typeid(T*));
    return m_target;
  }

  bool operator==(const Ref& other) const { return Get() == other.Get(); }
  bool operator==(const T* other) const { return Get() == other; }

 private:
  T* m_target = nullptr;
  std::weak_ptr<const void> m_life;
};

// Whom a subscription or a completion belongs to; usually `this`.
using Owner = Ref<const Referable>;

// An owner for code that is not a component: what it owns ends with this object.
class Scope final : public Referable {};

}  // namespace skewer
