/*
 * Keeps fixed lists of depths and sorting groups, each entry with a flag that says whether it is
 * taken. Taking scans from the front for a free entry and marks it; freeing looks the entry up by
 * its value. ManagerInit must fill the lists first.
 */
#include "gameplay/dormant/position_manager.h"

#include <algorithm>
#include <stdexcept>

namespace skewer {
namespace {

// The stick itself and its five foods.
constexpr int kGroupsPerStick = 6;

}  // namespace

void PositionManager::ManagerInit() {
  // StickLength must be set by now. With 2 sticks the total is 22, and the depths run from -1 to
  // -23.
  totalLength = StickLength + FoodLength;
  PositionZList.clear();
  for (int depth = 1; depth <= totalLength + 1; ++depth) PositionZList.push_back({false, -static_cast<float>(depth)});
  for (int i = 0; i < FoodLength; ++i) CheckSortingGroup.push_back({false, i});
  // These numbers follow those of the flying foods: with 2 sticks they are 20 to 31.
  for (int i = 0; i < StickLength * kGroupsPerStick; ++i) toCstchSortingGroup.push_back({false, FoodLength + i});
}

void PositionManager::ManagerReset() {
  for (POINTZ& slot : PositionZList) slot.Using = false;
}

void PositionManager::ManagerRelease() { throw std::logic_error("PositionManager::ManagerRelease is not implemented"); }

float PositionManager::GetCanUsingPositionZ(int start, int end) {
  for (int i = start; i < end; ++i) {
    // The exchange tests and marks the slot in one step. A range that reaches past the list makes
    // at() throw.
    if (!std::exchange(PositionZList.at(i).Using, true)) return PositionZList[i].PositionZ;
  }
  // The real depths are all negative, so 1 cannot be mistaken for one.
  return kNoDepth;
}

void PositionManager::SetCanUsingPositionZ(int idx) {
  // The argument is the depth itself and not a place in the list: -3 frees the third slot.
  const auto slot = std::ranges::find(PositionZList, static_cast<float>(idx), &POINTZ::PositionZ);
  if (slot != PositionZList.end()) slot->Using = false;
}

int PositionManager::GetCanSortingLayerGroup() {
  const int group = Take(CheckSortingGroup);
  if (group != kNoGroup) ++SortingGroupCnt;
  return group;
}

int PositionManager::Take(std::vector<LayerIndex>& groups) {
  for (LayerIndex& group : groups) {
    if (!std::exchange(group.Using, true)) return group.GetLayerIndex;
  }
  return kNoGroup;
}

void PositionManager::Free(std::vector<LayerIndex>& groups, int idx) {
  const auto group = std::ranges::find(groups, idx, &LayerIndex::GetLayerIndex);
  if (group != groups.end()) group->Using = false;
}

}  // namespace skewer
