#pragma once

#include <algorithm>
#include <cmath>
#include <compare>
#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <type_traits>
#include <utility>

#include "data/game_types.h"

namespace skewer {
class PlayerAction;
}

// Paying and earning. Every change is saved as part of the open action (see "player/action.h"), or at once when there
// is none; refreshing the counters on screen is up to the caller.
namespace skewer::wallet {

// An amount of a currency, exact to the hundredth: a game's gold is a hundredth of its score. The records hold the
// nearest double, so 35.7 is stored as 35.7 and never as the float that came nearest to it.
//
// The most that it holds, either way, is what a double still tells apart to the hundredth; beyond that an amount
// stops at the most, so that no sum can overflow.
class Money {
 public:
  static constexpr std::int64_t kMostHundredths = std::int64_t{1} << 53;

  constexpr Money() = default;
  template <std::integral Whole>
  constexpr Money(Whole whole) : m_hundredths(Bounded(whole)) {}
  // Rounded to the nearest hundredth; not a number is none.
  template <std::floating_point Real>
  Money(Real amount) : m_hundredths(Bounded(static_cast<double>(amount))) {}

  static constexpr Money Hundredths(std::int64_t hundredths) {
    Money money;
    money.m_hundredths = std::clamp(hundredths, -kMostHundredths, kMostHundredths);
    return money;
  }
  static constexpr Money Most() { return Hundredths(kMostHundredths); }

  constexpr std::int64_t InHundredths() const { return m_hundredths; }
  // Rounded towards zero.
  constexpr std::int64_t Whole() const { return m_hundredths / 100; }
  double ToDouble() const { return static_cast<double>(m_hundredths) / 100; }

  // Two bounded amounts add without overflow, and the sum is bounded again.
  constexpr Money operator-() const { return Hundredths(-m_hundredths); }
  constexpr Money operator+(Money other) const { return Hundredths(m_hundredths + other.m_hundredths); }
  constexpr Money operator-(Money other) const { return Hundredths(m_hundredths - other.m_hundredths); }
  constexpr Money operator*(std::int64_t times) const {
    std::int64_t product = 0;
    if (__builtin_mul_overflow(m_hundredths, times, &product)) {
      return (m_hundredths < 0) == (times < 0) ? Most() : -Most();
    }
    return Hundredths(product);
  }
  constexpr auto operator<=>(const Money&) const = default;

 private:
  static constexpr std::int64_t kMostWhole = kMostHundredths / 100;
  template <std::integral Whole>
  static constexpr std::int64_t Bounded(Whole whole) {
    if (std::cmp_greater(whole, kMostWhole)) return kMostHundredths;
    if (std::cmp_less(whole, -kMostWhole)) return -kMostHundredths;
    return static_cast<std::int64_t>(whole) * 100;
  }
  static std::int64_t Bounded(double amount) {
    if (std::isnan(amount)) return 0;
    const double hundredths = std::clamp(amount * 100, -double(kMostHundredths), double(kMostHundredths));
    return std::llround(hundredths);
  }

  std::int64_t m_hundredths = 0;
};

// Whether a record or an answer may hold this amount: a number that the wallet holds exactly, either way.
inline bool IsHoldable(double amount) {
  return std::isfinite(amount) && std::abs(amount) * 100 <= double(Money::kMostHundredths);
}
template <std::integral Whole>
constexpr bool IsHoldable(Whole whole) {
  return std::cmp_less_equal(whole, Money::kMostHundredths / 100) &&
         std::cmp_greater_equal(whole, -(Money::kMostHundredths / 100));
}

// What a record holds, brought to the hundredth.
inline double ToHundredth(double amount) { return Money(amount).ToDouble(); }

struct Amount {
  EGOODS_TPYE type;
  Money value;
};

// The whole part, as the counters show it.
std::int64_t Balance(EGOODS_TPYE type);
Money Held(EGOODS_TPYE type);

bool CanAfford(EGOODS_TPYE type, Money price);
bool CanAfford(std::initializer_list<Amount> price);

// Takes the whole price, or answers false and takes nothing. A price is only ever paid within an action, so that what
// it buys is saved with it.
[[nodiscard]] bool Charge(const PlayerAction& action, std::initializer_list<Amount> price);

// A negative amount is a penalty, which stops at a balance of 0.
void Add(EGOODS_TPYE type, Money amount);
void Add(std::initializer_list<Amount> amounts);
// For rewards that name their currency by goods id. False, with nothing added, when the goods table lacks that id.
bool AddById(int goodsId, Money amount);

}  // namespace skewer::wallet
