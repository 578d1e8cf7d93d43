#pragma once

#include "platform/scene/component.h"

namespace skewer {

class BaseGauge;
struct UserItemData;

// The strengths of an item, in one group of gauges for each kind. The inventory and the upgrade popup both have one.
class StatGauges final : public Component {
 public:
  // Shows the group of the item's kind, if it has one. Where the item's level has no row the gauges are empty.
  void Show(const UserItemData& item);
  void HideAll();

  Ref<Node> m_stickTR;
  Ref<BaseGauge> m_accGauge;
  Ref<BaseGauge> m_speedGauge;

  Ref<Node> m_accTR;
  Ref<BaseGauge> m_scoreGauge;
  Ref<BaseGauge> m_comboGauge;

  Ref<Node> m_gasTR;
  Ref<BaseGauge> m_amorPartyGauge;
  Ref<BaseGauge> m_5TimeGauge;

  Ref<Node> m_skillTR;
  Ref<BaseGauge> m_skillCollTimeGauge;
};

}  // namespace skewer
