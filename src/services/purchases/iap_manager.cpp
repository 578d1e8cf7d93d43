/*
 * Offers the products of the data tables to the store and carries each paid purchase through to
 * saved records. BuyProductID notes what was asked for, ProcessPurchase queues what was paid, and
 * the Fulfil routine grants it, waits for the save and only then confirms it to the store and
 * answers the caller. One purchase runs at a time, and a restore is refused while a paid one is
 * queued. The class also compares receipts with the player's record of bought packages and picks
 * the package to recommend.
 */
#include "services/purchases/iap_manager.h"

#include <optional>

#include "base/log.h"
#include "data/data_manager.h"
#include "framework/game_manager.h"
#include "framework/time_manager.h"
#include "platform/application.h"
#include "platform/faults.h"
#include "player/action.h"
#include "player/user_manager.h"

namespace skewer {
namespace {

// The routine's name, by which ProcessPurchase sees that one is already running.
constexpr char kFulfil[] = "Fulfil";
constexpr float kSaveRetrySeconds = 5;

UserManager& Player() { return Game().UserManager(); }

// Anything granted before this would be overwritten by the records as they are read.
bool AreRecordsReady() { return !Game().m_bIsUseBackendData || Player().m_bIsLoadBackEndData; }

ProductDefinition Define(const InAppGoodsData& row, ProductType type) {
  return {row.in_app_id, type, {{kAppleStore, row.product_ios_name}, {kAndroidStore, row.product_android_name}}};
}

}  // namespace

void IAPManager::OnCreate() {
  // The first instance stays and a later one destroys its own node, so a scene loaded again brings
  // no second manager.
  if (m_Instance) return GetNode().Destroy();
  m_Instance = this;
  GetNode().KeepAcrossLoads();
}

void IAPManager::InitializePurchasing() {
  if (IsInitailize()) return;
  const DataManager& tables = Game().DataManager();
  std::vector<ProductDefinition> catalogue;
  m_PackageList.clear();
  for (const InAppPackageData& package : tables.serializableInAppPackageData.InAppPackageDatas) {
    // The list points into the data table, so the table's rows must not move while it is in use.
    m_PackageList.push_back(&package);
    catalogue.push_back(Define(package, package.is_repurchase ? ProductType::Consumable : ProductType::NonConsumable));
  }
  for (const InAppGoodsData& pack : tables.serializableInAppGoodsData.InAppGoodsDatas) {
    catalogue.push_back(Define(pack, ProductType::Consumable));
  }
  m_service->Initialize(std::move(catalogue), *this);
}

void IAPManager::OnInitialized() {
  log::Debug("OnInitialized: PASS");
  m_StoreController = m_service;
  CheckRecommandPackage();
}

void IAPManager::OnInitializeFailed(InitializationFailureReason reason) {
  using enum InitializationFailureReason;
  log::Info("OnInitializeFailed InitializationFailureReason:{}", static_cast<int>(reason));
  // The handlers are taken out before they are raised, so each hears of one outcome, and one added
  // meanwhile is kept for the next.
  std::exchange(OnPurchaseResult, {}).Raise(false);
  if (reason == PurchasingUnavailable) log::Info("Billing disabled!");
  if (reason == NoProductsAvailable) log::Info("no Products available for purchase!");
  if (reason == AppNotKnown) log::Error("Is Your App Correctly UpLoaded On The Relevant Publisher Console?");
}

const Product* IAPManager::FindProduct(std::string_view productId) const {
  // Null before initialization as well as for an unknown id, so callers need one check for both.
  return IsInitailize() ? m_StoreController->FindProduct(productId) : nullptr;
}

bool IAPManager::HadPurchased(std::string_view productId) const {
  const Product* product = FindProduct(productId);
  return product && product->hasReceipt;
}

std::string IAPManager::GetLocalizedDescription(std::string_view ItemID) const {
  const Product* product = FindProduct(ItemID);
  return product ? product->localizedPrice : "";
}

void IAPManager::BuyProductID(const std::string& productId) {
  // Handlers subscribed before this call belong to this request. They hear false below if it is
  // refused, or wait in m_waiting for Answer.
  Event<bool> handlers = std::exchange(OnPurchaseResult, {});
  const Product* product = FindProduct(productId);
  if (!IsInitailize()) {
    log::Info("BuyProductID FAIL. Not initialized.");
  } else if (!product || !product->availableToPurchase) {
    log::Info("BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase");
  } else if (!m_askedFor.empty() || !m_paid.empty()) {
    // Either a request is unanswered or a paid purchase is not saved yet. A second request would
    // overwrite m_askedFor and m_waiting.
    log::Info("BuyProductID: FAIL. Another purchase is under way");
  } else {
    log::Info("Purchasing product asychronously: '{}'", productId);
    // Both are set before the store is called, so that an answer given during that call finds
    // them.
    m_askedFor = productId;
    m_waiting = std::move(handlers);
    return m_StoreController->InitiatePurchase(*product);
  }
  handlers.Raise(false);
}

void IAPManager::OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) {
  log::Info("Purchase Failed {} {}", product.definition.id, static_cast<int>(reason));
  log::Info("Store Specific eroor code : {}", m_service->LastErrorCode());
  if (const std::string message = m_service->LastFailureMessage(); !message.empty()) {
    log::Info("Purchase failure description message : {}", message);
  }
  log::Info("OnPurchaseFailed: FAIL. Product: '{}', PurchaseFailureReason: {}", product.storeSpecificId,
            static_cast<int>(reason));
  // A failure of some other product leaves the current request waiting.
  if (product.definition.id == m_askedFor) Answer(false);
}

PurchaseProcessingResult IAPManager::ProcessPurchase(const Purchase& purchase) {
  log::Info("ProcessPurchase: PASS.product : {}", purchase.productId);
  // A purchase that the store reports again while it is queued is not added twice.
  if (std::ranges::count(m_paid, purchase) == 0) m_paid.push_back(purchase);
  if (!IsRoutineRunning(kFulfil)) StartRoutine(Fulfil(), kFulfil);
  // Nothing is saved at this point. Fulfil confirms the purchase once the save has succeeded.
  return PurchaseProcessingResult::Pending;
}

Routine IAPManager::Fulfil() {
  while (!m_paid.empty()) {
    co_await Until(AreRecordsReady);
    // A copy, because m_paid can grow during the waits below, and the erase further down must not
    // compare against an element of the same vector.
    const Purchase purchase = m_paid.front();
    Grant(purchase);

    // A restart drops the answer together with the records, and the purchase then waits for them to be read again.
    std::optional<bool> saved;
    // The callback writes to `saved`, so its owner is declared after `saved` and destroyed before
    // it.
    const Scope attempt;
    // The delivery's own commit has told its failure.
    Player().ConfirmSaves({attempt, [&saved](bool all) { saved = all; }}, "");
    // Three results are possible: true, false, or still unset because the records were unloaded.
    // The last two pause for five seconds and start over, where the loop first waits for the
    // records and then grants what is still owed.
    if (!saved) co_await Until([&saved] { return saved || !AreRecordsReady(); });
    if (saved == true) {
      m_service->ConfirmPendingPurchase(purchase);
      // Removed before Answer, so that a handler can start the next purchase at once.
      std::erase(m_paid, purchase);
      // Only now is it the player's for good.
      if (purchase.productId == m_askedFor) Answer(true);
    } else {
      co_await RealSeconds(kSaveRetrySeconds);
    }
  }
}

// Runs again on each retry. The inner block ends the PlayerAction before the recommendation is
// worked out and before Fulfil asks about the saves.
void IAPManager::Grant(const Purchase& purchase) {
  {
    // The payment stands whatever becomes of the save, and it is delivered again until the save lands.
    PlayerAction action;
    // The player is told of an unsaved purchase once per transaction, and later attempts pass an
    // empty text.
    const bool told = std::ranges::count(m_toldUnsaved, purchase.transactionId) > 0;
    action.TellFailureAs(told ? "" : "ui_notification_purchase_unsaved");
    action.OnUndone({this, [this, id = purchase.transactionId] {
                       if (std::ranges::count(m_toldUnsaved, id) == 0) m_toldUnsaved.push_back(id);
                     }});
    // A repeat that finds nothing owed returns nothing, and m_lastDelivery then keeps what the
    // earlier attempt delivered.
    if (auto delivery = Deliver(purchase)) m_lastDelivery = std::move(*delivery);
  }
  const auto isBought = [&](const InAppPackageData* package) { return package->in_app_id == purchase.productId; };
  // Bill packs are not in m_PackageList and do not change the recommendation.
  if (std::ranges::any_of(m_PackageList, isBought)) CheckRecommandPackage();
}

void IAPManager::Answer(bool bought) {
  // Cleared before the handlers run, since BuyProductID refuses a request while it is set.
  m_askedFor.clear();
  // A fault in a screen must not keep the purchase from being completed.
  Guard("OnPurchaseResult", [&] { std::exchange(m_waiting, {}).Raise(bought); });
}

void IAPManager::RestorePurchases(Completion<bool> done) {
  if (!IsInitailize() || !AreRecordsReady()) {
    log::Info("RestorePurchases FAIL.Not initialized.");
    return done(false);
  }
  // The receipt of a purchase that is yet to be granted would pass for one to restore.
  if (!m_paid.empty()) {
    log::Info("RestorePurchases FAIL. A purchase is under way");
    return done(false);
  }
  log::Info("RestorePurchases started...");
  // On an iPhone the store is first asked to restore its transactions. Elsewhere the receipts
  // already at hand are compared straight away.
  if (Application::Platform() != PlatformKind::IPhone) {
    SyncReceipts();
    return done(true);
  }
  const auto onAnswer = [=, this](bool restored) {
    log::Info("RestorePurchases continuing: {}. If no further messages, no purchases available to restore.", restored);
    restored ? SyncReceipts() : log::Info("Resrore Failed or No Purchas Available Item");
    done(restored);
  };
  m_StoreController->RestoreTransactions({this, onAnswer});
}

// Brings the record in line with the receipts in both directions. With receipts for packages 1 and
// 3 and a record of 1 and 2, package 1 stays, 2 is dropped and 3 is restored with its cards.
void IAPManager::SyncReceipts() {
  auto& bought = Player().m_UserPackageData.BuyPackageItemDatas;
  for (const InAppPackageData* package : m_PackageList) {
    if (!HadPurchased(package->in_app_id)) {
      std::erase_if(bought, [&](const UserPackageItemData& entry) { return entry.packageId == package->id; });
    } else if (!Player().m_UserPackageData.Find(package->id)) {
      RestorePackage(*package);
    }
  }
  // Entries dropped above are not saved until here, whereas RestorePackage saves the entry it
  // adds.
  Player().SaveUserPackageData();
  CheckRecommandPackage();
}

const InAppPackageData* IAPManager::CurRecommandPackage() const {
  return m_iCurRecommandIdx < 0 ? nullptr : m_RecommandPackageList[m_iCurRecommandIdx];
}

const InAppPackageData* IAPManager::DeffaultPackage() const {
  return m_PackageList.empty() ? nullptr : m_PackageList.front();
}

void IAPManager::CheckRecommandPackage() {
  UserPackageData& record = Player().m_UserPackageData;
  // A package that can be bought again returns to the list once its entry is gone and this time is
  // reached. With a reset at 1000 it is left out at 999, while an unbought package of the other
  // kind is listed at any time.
  const bool mayRepurchase = Game().TimeManager().GetTimeStamp() >= record.storeResetTimeStamp;
  m_RecommandPackageList.clear();
  for (const InAppPackageData* package : m_PackageList) {
    if (!record.Find(package->id) && (mayRepurchase || !package->is_repurchase))
      m_RecommandPackageList.push_back(package);
  }
  // From -1 the next step lands on index 0, so a rebuilt list starts with its first package.
  m_iCurRecommandIdx = -1;
  SetNextRecommandPackage();
}

void IAPManager::SetNextRecommandPackage() {
  const int count = static_cast<int>(m_RecommandPackageList.size());
  // With three packages the index runs 0, 1, 2 and back to 0. An empty list gives -1, which avoids
  // a division by zero and makes the event carry null.
  m_iCurRecommandIdx = count == 0 ? -1 : (m_iCurRecommandIdx + 1) % count;
  OnChoiceRecommand.Raise(CurRecommandPackage());
}

}  // namespace skewer
