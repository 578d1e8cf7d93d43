#pragma once

#include <string>
#include <vector>

#include "platform/purchases.h"
#include "services/purchases/delivery.h"

namespace skewer {

struct InAppPackageData;

// Purchases for real money, and the packages that are recommended. It outlives every scene.
//
// It grants what was paid for itself, through Deliver, and completes the purchase with the store only once
// that has been saved. So a payment is never lost, whatever becomes of the screen or the game in between.
class IAPManager final : public Component, public StoreListener {
 public:
  static Ref<IAPManager> Instance() { return m_Instance; }

  void InitializePurchasing();
  bool IsInitailize() const { return static_cast<bool>(m_StoreController); }
  // Subscribe to `OnPurchaseResult` first. While another purchase is under way the answer is false at once.
  void BuyProductID(const std::string& productId);
  // Grants the bought packages that the player's records lack, and answers whether the store could be asked.
  void RestorePurchases(Completion<bool> done = {});
  bool HadPurchased(std::string_view productId) const;
  // The price as the store words it; empty while the store is not ready, or for a product it does not know.
  std::string GetLocalizedDescription(std::string_view ItemID) const;
  // What the purchase that `OnPurchaseResult` tells of has granted.
  const Delivery& LastDelivery() const { return m_lastDelivery; }

  // Null where there is none.
  const InAppPackageData* CurRecommandPackage() const;
  const InAppPackageData* DeffaultPackage() const;
  bool CanExistRecommand() const { return !m_RecommandPackageList.empty(); }
  void CheckRecommandPackage();
  void SetNextRecommandPackage();

  void OnInitializeFailed(InitializationFailureReason reason) override;
  PurchaseProcessingResult ProcessPurchase(const Purchase& purchase) override;
  void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) override;
  void OnInitialized() override;

  // The next BuyProductID takes these handlers over and answers them once. True means granted and being saved, so
  // they only have to show it.
  Event<bool> OnPurchaseResult;
  Event<const InAppPackageData*> OnChoiceRecommand;

  Ref<PurchaseService> m_service;

 protected:
  void OnCreate() override;
  void OnStart() override { InitializePurchasing(); }

 private:
  const Product* FindProduct(std::string_view productId) const;
  Routine Fulfil();
  void Grant(const Purchase& purchase);
  void Answer(bool bought);
  void SyncReceipts();

  static inline Ref<IAPManager> m_Instance;

  // The service, once it is ready.
  Ref<PurchaseService> m_StoreController;
  std::vector<const InAppPackageData*> m_PackageList;
  std::vector<const InAppPackageData*> m_RecommandPackageList;
  int m_iCurRecommandIdx = -1;

  // The product that the store is being asked for, and who waits for it.
  std::string m_askedFor;
  Event<bool> m_waiting;
  // Paid and not yet completed, oldest first.
  std::vector<Purchase> m_paid;
  // The transactions whose failed save has been told; each is told once, however often it is tried again.
  std::vector<std::string> m_toldUnsaved;
  Delivery m_lastDelivery;
};

}  // namespace skewer
