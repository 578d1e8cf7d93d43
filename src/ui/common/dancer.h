#pragma once

#include <string>
#include <string_view>

#include "platform/skeleton.h"
#include "platform/ui/builder.h"

namespace skewer {

// Puts a food with arms and legs on that node, playing the animation in a loop.
inline Skeleton& AddDancer(ui::Builder node, std::string food, std::string_view animation) {
  auto& dancer = node.Add<Skeleton>("dancer");
  dancer.SetSkin(std::move(food));
  dancer.SetAnimation(0, animation, true);
  return dancer;
}

}  // namespace skewer
