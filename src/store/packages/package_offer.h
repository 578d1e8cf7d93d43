#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace skewer {

class UIPackageItemSlotCard;
struct InAppPackageData;
namespace ui {
class Button;
class Image;
class Label;
}  // namespace ui

// The store's first section: one package for real money. IAPManager grants it; the offer only asks, and shows the
// outcome.
class UIStoreRecommandPackage final : public Component {
 public:
  // On sale, and as bought. A null package leaves the offer as it looks.
  void Setup(const InAppPackageData* package);
  void PurchasedPackageSetup(const InAppPackageData* package);
  void SetPuchasedALL();

  void OnClickPurchaseButton();
  void PuchaseCallBack(bool bought);
  // Shows the goods, cards and boxes of the purchase just made arriving.
  void ReceivePackageItem();

  Ref<ui::Label> m_packageNameText;
  Ref<ui::Image> m_packageImage;
  // Its first label shows the price.
  Ref<ui::Button> m_purchaseButton;
  Ref<Node> m_PurchasedTR;
  Ref<ui::Label> m_PurchasedPanelText;

 protected:
  void OnCreate() override;

 private:
  void Show(const InAppPackageData* package, bool purchased);
  void MarkPurchased(bool purchased);

  std::vector<Ref<UIPackageItemSlotCard>> m_uiPkgItemSlotCards;
  const InAppPackageData* m_packageData = nullptr;
};

}  // namespace skewer
