#pragma once

#include "base/event.h"

namespace skewer {

struct LevelPerBase;
struct UserItemData;

// Raising an owned item by one level, for cards of it, gold and grume points.
namespace upgrade {

// The highest level that can still be raised, so the best an item gets is one more.
inline constexpr int maxLevel = 20;

enum class Verdict { Allowed, AtTop, ShortOfCards, ShortOfGold, ShortOfGrumePoints };

// The row that holds the price of the next level. Null at the top, or where either level has no row.
const LevelPerBase* Price(const UserItemData& item);
Verdict Check(const UserItemData& item);
// Takes the price, raises the level and saves both; or takes nothing. The item is an entry of an owned list. Once it is
// allowed, `onDurable` hears whether the upgrade was saved; if not, it has been undone.
Verdict Buy(const UserItemData& item, Completion<bool> onDurable = {});

}  // namespace upgrade
}  // namespace skewer
