#pragma once

#include "platform/ui/builder.h"

namespace skewer {

inline const Vec2 kGoodsCountersSize{640, 60};

// The node with the UIGoods, which its owner initialises. Give it a place of kGoodsCountersSize.
ui::Builder BuildGoodsCounters(ui::Builder parent, const ui::Place& place);

// The node with the UIFlyGoodsPanel, in the middle of its parent, with icons enough for three flights at once.
ui::Builder BuildFlyGoodsPanel(ui::Builder parent);

}  // namespace skewer
