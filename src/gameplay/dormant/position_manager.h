#pragma once

#include <vector>

#include "framework/manager.h"
#include "platform/scene/component.h"

namespace skewer {

// Hands out distinct depths to foods and sticks, and sorting groups to flying foods and to those held on sticks.
class PositionManager : public Component, public IManager {
 public:
  struct POINTZ {
    bool Using;
    float PositionZ;
  };
  struct LayerIndex {
    bool Using;
    int GetLayerIndex;
  };

  static constexpr int FoodLength = 20;
  static constexpr float kNoDepth = 1;
  static constexpr int kNoGroup = -1;

  int StickLength = 0;

  void ManagerInit() override;
  // Frees every depth, but no sorting group.
  void ManagerReset() override;
  // It lives as long as its scene: this throws.
  void ManagerRelease() override;

  // The first free one of the slots from `start` up to `end`, which is left out.
  float GetCanUsingPositionZ(int start, int end);
  float GetCanUsingPositionFood() { return GetCanUsingPositionZ(0, FoodLength); }
  float GetCanUsingPositionStick() { return GetCanUsingPositionZ(FoodLength, totalLength - 1); }
  // Frees that depth.
  void SetCanUsingPositionZ(int idx);

  int GetCanSortingLayerGroup();
  void SetCanUsingLayerIndex(int idx) { Free(CheckSortingGroup, idx); }
  int GetCanToCatchSortingLayerGroup() { return Take(toCstchSortingGroup); }
  void SetCanToCatchUsingLayerIndex(int idx) { Free(toCstchSortingGroup, idx); }
  // It counts every group that was ever handed to a flying food.
  bool FullLayer() const { return SortingGroupCnt >= totalLength; }

 private:
  static int Take(std::vector<LayerIndex>& groups);
  static void Free(std::vector<LayerIndex>& groups, int idx);

  int totalLength = 0;
  std::vector<POINTZ> PositionZList;
  std::vector<LayerIndex> CheckSortingGroup;
  std::vector<LayerIndex> toCstchSortingGroup;
  int SortingGroupCnt = 0;
};

}  // namespace skewer
