#pragma once

#include <string>
#include <vector>

#include "base/record.h"

namespace skewer {

// A box's odds for one kind of item. No table is shipped in this form: StoreBoxData holds the odds in use.
struct StoreBoxDetailData {
  int id = 0;
  std::string store_box_type;
  std::string store_box_item_type;
  float rate_normal = 0;
  float rate_rare = 0;
  float rate_epic = 0;
  float rate_legend = 0;
  int convert_grume_point_normal = 0;
  int convert_grume_point_rare = 0;
  int convert_grume_point_epic = 0;
  int convert_grume_point_legend = 0;

  SKEWER_RECORD(StoreBoxDetailData, (), id, store_box_type, store_box_item_type, rate_normal, rate_rare, rate_epic,
                rate_legend, convert_grume_point_normal, convert_grume_point_rare, convert_grume_point_epic,
                convert_grume_point_legend);
};

struct SerializableStoreBoxDetailData {
  std::vector<StoreBoxDetailData> StoreBoxDetailDatas;

  SKEWER_RECORD(SerializableStoreBoxDetailData, (), StoreBoxDetailDatas);
};

}  // namespace skewer
