#pragma once

#include <map>
#include <string>
#include <vector>

#include "base/record.h"
#include "platform/purchases.h"
#include "player/save_problem.h"

namespace skewer {

namespace ui {
class Button;
class Image;
class Label;
}  // namespace ui

// The desktop's store, in which no money changes hands. Like a real one it asks before each purchase, keeps its
// receipts from run to run, and brings a purchase that was never completed again at the next start.
class SandboxStore final : public PurchaseService {
 public:
  struct Receipt {
    std::string productId;
    std::string transactionId;
    bool completed = false;

    SKEWER_RECORD(Receipt, (), productId, transactionId, completed);
  };

  void Initialize(std::vector<ProductDefinition> catalogue, StoreListener& listener) override;
  const Product* FindProduct(std::string_view id) const override;
  void InitiatePurchase(const Product& product) override;
  void ConfirmPendingPurchase(const Purchase& purchase) override;
  void RestoreTransactions(Completion<bool> done) override;

  // By product id. A product without a price is not for sale.
  std::map<std::string, std::string> m_prices;
  Ref<Node> m_dialog;
  Ref<ui::Image> m_icon;
  Ref<ui::Label> m_name;
  Ref<ui::Label> m_price;
  Ref<ui::Button> m_payButton;
  Ref<ui::Button> m_cancelButton;

 protected:
  void OnCreate() override;

 private:
  Routine InNextFrame(Action action);
  const Product& CloseDialog();
  void Pay();
  void Cancel();
  void Bring(Purchase purchase);
  // Why they cannot be written, with nothing changed; None once they are.
  SaveProblem KeepReceipts(std::vector<Receipt> receipts);
  void MarkReceipts();

  StoreListener* m_listener = nullptr;
  std::vector<Product> m_products;
  std::vector<Receipt> m_receipts;
  // The file of receipts was there but could not be read, so nothing is written over it.
  bool m_receiptsUnreadable = false;
  const Product* m_offered = nullptr;
};

}  // namespace skewer
