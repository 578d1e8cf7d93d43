/*
 * Fixes a character type at construction for ECHARACTER_TYPE() to report; the protected
 * constructors leave creation to derived classes, and CharacterFoodBase passes CT_FOOD.
 */
#pragma once

#include "data/game_types.h"
#include "platform/scene/component.h"

namespace skewer {

// Tells a stick what it has met.
class CharacterBase : public Component {
 public:
  CHARACTER_TYPE ECHARACTER_TYPE() const { return m_eCharacter; }

 protected:
  explicit CharacterBase(CHARACTER_TYPE type) : m_eCharacter(type) {}

 private:
  CHARACTER_TYPE m_eCharacter;
};

class CharacterFoodBase : public CharacterBase {
 protected:
  CharacterFoodBase() : CharacterBase(CT_FOOD) {}
};

}  // namespace skewer
