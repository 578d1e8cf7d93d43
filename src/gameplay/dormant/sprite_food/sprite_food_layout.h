#pragma once

namespace skewer {

class FoodManager;

// Gives the pool the templates of the sprite foods, round "Food" and square "RectFood", and their face pictures.
void ProvideSpriteFoods(FoodManager& pool);

}  // namespace skewer
