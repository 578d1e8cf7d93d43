#pragma once

#include <cmath>
#include <compare>
#include <concepts>
#include <cstdint>
#include <initializer_list>

#include "data/game_types.h"

namespace skewer {
class PlayerAction;
}

// Paying and earning. Every change is saved as part of the open action (see "player/action.h"), or at once when there
// is none; refreshing the counters on screen is up to the caller.
namespace skewer::wallet {

// An amount of a currency, exact to the hundredth: a game's gold is a hundredth of its score. The records hold the
// nearest double, so 35.7 is stored as 35.7 and never as the float that came nearest to it.
class Money {
 public:
  constexpr Money() = default;
  template <std::integral Whole>
  constexpr Money(Whole whole) : m_hundredths(static_cast<std::int64_t>(whole) * 100) {}
  // Rounded to the nearest hundredth.
  template <std::floating_point Real>
  Money(Real amount) : m_hundredths(std::llround(static_cast<double>(amount) * 100)) {}

  static constexpr Money Hundredths(std::int64_t hundredths) {
    Money money;
    money.m_hundredths = hundredths;
    return money;
  }

  constexpr std::int64_t InHundredths() const { return m_hundredths; }
  // Rounded towards zero.
  constexpr std::int64_t Whole() const { return m_hundredths / 100; }
  double ToDouble() const { return static_cast<double>(m_hundredths) / 100; }

  constexpr Money operator-() const { return Hundredths(-m_hundredths); }
  constexpr Money operator+(Money other) const { return Hundredths(m_hundredths + other.m_hundredths); }
  constexpr Money operator-(Money other) const { return Hundredths(m_hundredths - other.m_hundredths); }
  constexpr Money operator*(std::int64_t times) const { return Hundredths(m_hundredths * times); }
  constexpr auto operator<=>(const Money&) const = default;

 private:
  std::int64_t m_hundredths = 0;
};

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
