#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/scene/component.h"

// The platform's store for real money. It tells its listener everything in a later frame, never from within a call.
namespace skewer {

// A consumable loses its receipt when its purchase is completed, and can be bought again.
enum class ProductType { Consumable, NonConsumable };

inline constexpr char kAppleStore[] = "AppleAppStore";
inline constexpr char kAndroidStore[] = "GooglePlay";

struct ProductDefinition {
  std::string id;
  ProductType type{};
  // By the name of the store.
  std::map<std::string, std::string> storeIds;
};

struct Product {
  ProductDefinition definition;
  std::string storeSpecificId;
  std::string localizedPrice;
  bool availableToPurchase = false;
  bool hasReceipt = false;
};

// One payment.
struct Purchase {
  std::string productId;
  std::string transactionId;

  bool operator==(const Purchase&) const = default;
};

// A pending purchase is brought again at every start, until it is confirmed.
enum class PurchaseProcessingResult { Complete, Pending };
enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };
enum class PurchaseFailureReason { UserCancelled, DuplicateTransaction, ExistingPurchasePending, Unknown };

class StoreListener {
 public:
  virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
  virtual PurchaseProcessingResult ProcessPurchase(const Purchase& purchase) = 0;
  virtual void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) = 0;
  virtual void OnInitialized() = 0;

 protected:
  ~StoreListener() = default;
};

class PurchaseService : public Component {
 public:
  // The listener must last as long as the service.
  virtual void Initialize(std::vector<ProductDefinition> catalogue, StoreListener& listener) = 0;
  // Null for a product that it does not know.
  virtual const Product* FindProduct(std::string_view id) const = 0;
  virtual void InitiatePurchase(const Product& product) = 0;
  virtual void ConfirmPendingPurchase(const Purchase& purchase) = 0;
  // Only the Apple store has to be asked for its receipts.
  virtual void RestoreTransactions(Completion<bool> done) = 0;

  // About the last failed purchase; empty where the store has said nothing.
  virtual std::string LastErrorCode() const { return {}; }
  virtual std::string LastFailureMessage() const { return {}; }
};

}  // namespace skewer
