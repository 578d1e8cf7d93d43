/*
 * Plays the part of a store on the desktop, with a dialog for the payment and a JSON file for the
 * receipts. InitiatePurchase opens the dialog; Pay writes an open receipt and brings the purchase
 * to the listener, and ConfirmPendingPurchase closes it. Initialize has to come first, as it sets
 * the listener and the products that the rest relies on. Receipts change only through
 * KeepReceipts, which keeps the file, m_receipts and the products' hasReceipt in step.
 */
#include "services/stand_ins/sandbox_store.h"

#include <system_error>

#include "base/files.h"
#include "base/json_mapping.h"
#include "base/log.h"
#include "data/data_manager.h"
#include "framework/back_key/input_manager.h"
#include "framework/game_manager.h"
#include "framework/language/localize.h"
#include "platform/application.h"
#include "platform/graphics/sprite.h"
#include "platform/ui.h"
#include "player/save_problem.h"
#include "protocol/secrets.h"
#include "services/notification/ui_server_notification_canvas.h"

namespace skewer {
namespace {

constexpr char kBackKeyEntry[] = "SandboxStore";

std::string ReceiptFile() { return Application::DataFolder() + "/sandbox_receipts.json"; }

// Nothing when the file is there but cannot be read: then it is not to be written over either.
std::optional<std::vector<SandboxStore::Receipt>> ReadReceipts() {
  const SavedFile file = ReadSavedFile(ReceiptFile());
  if (file.kind == SavedFile::Unreadable) {
    log::Warning("The sandbox store's receipts cannot be read, and none are kept meanwhile: {}", file.why);
    return std::nullopt;
  }
  try {
    if (file.kind == SavedFile::Damaged) throw JsonError(file.why);
    // Where there is no file to read yet, "[]" stands in for it and gives an empty list.
    return FromJson<std::vector<SandboxStore::Receipt>>(
        Json::Parse(file.kind == SavedFile::Read ? file.contents : std::string("[]")));
  } catch (const JsonError& error) {
    SetAside(ReceiptFile(), error.what());
    return {};
  }
}

// Looks among the packages first and then among the goods. The id must be in one of the two
// tables, since the result is a reference.
const InAppGoodsData& RowOf(const std::string& productId) {
  const DataManager& tables = Game().DataManager();
  const InAppGoodsData* package =
      FindRow(tables.serializableInAppPackageData.InAppPackageDatas, &InAppGoodsData::in_app_id, productId);
  return package ? *package
                 : *FindRow(tables.serializableInAppGoodsData.InAppGoodsDatas, &InAppGoodsData::in_app_id, productId);
}

}  // namespace

void SandboxStore::OnCreate() {
  m_payButton->onClick.Subscribe(this, &SandboxStore::Pay);
  m_cancelButton->onClick.Subscribe(this, &SandboxStore::Cancel);
}

Routine SandboxStore::InNextFrame(Action action) {
  co_await NextFrame();
  action();
}

void SandboxStore::Initialize(std::vector<ProductDefinition> catalogue, StoreListener& listener) {
  m_listener = &listener;
  m_products.clear();
  for (const ProductDefinition& definition : catalogue) {
    // An id without a price gets an empty one here, which marks its product as not for sale.
    const std::string& price = m_prices[definition.id];
    m_products.push_back({definition, definition.id, price, !price.empty()});
  }
  const auto receipts = ReadReceipts();
  m_receiptsUnreadable = !receipts;
  m_receipts = receipts.value_or(std::vector<Receipt>());
  MarkReceipts();
  // Waits a frame so that Initialize has returned before the listener is called. OnInitialized
  // comes before the open purchases, so the listener knows that the store is ready when they
  // arrive.
  StartRoutine(InNextFrame([this] {
    m_listener->OnInitialized();
    // Goes through a copy, because completing a purchase replaces m_receipts during the loop.
    for (const Receipt& receipt : std::vector(m_receipts)) {
      if (!receipt.completed) Bring({receipt.productId, receipt.transactionId});
    }
  }));
}

const Product* SandboxStore::FindProduct(std::string_view id) const {
  const auto found = std::ranges::find_if(m_products, [&](const Product& each) { return each.definition.id == id; });
  // The pointer leads into m_products, so it is valid only until the next Initialize.
  return found == m_products.end() ? nullptr : &*found;
}

void SandboxStore::InitiatePurchase(const Product& product) {
  // Only the address is kept, so the product has to stay in place until the dialog is closed.
  m_offered = &product;
  const InAppGoodsData& row = RowOf(product.definition.id);
  m_icon->sprite = Sprites::Get(row.icon_name);
  m_name->text = Localize(row.textcode_name);
  m_price->text = product.hasReceipt ? Localize("ui_sandbox_owned") : product.localizedPrice;
  // A product with a receipt still opens the dialog, but it cannot be paid for; the only way out
  // is Cancel, which then reports a duplicate.
  m_payButton->SetInteractable(!product.hasReceipt);
  m_dialog->SetActive(true);
  Game().InputManager().AddCallBack(kBackKeyEntry, {this, [this] { Cancel(); }}, 0);
}

const Product& SandboxStore::CloseDialog() {
  m_dialog->SetActive(false);
  Game().InputManager().RemoveCallBack(kBackKeyEntry);
  return *m_offered;
}

void SandboxStore::Cancel() {
  const Product& product = CloseDialog();
  using enum PurchaseFailureReason;
  m_listener->OnPurchaseFailed(product, product.hasReceipt ? DuplicateTransaction : UserCancelled);
}

// The open receipt is saved before the listener hears of the purchase. If the game stops between
// the two, the next start finds the receipt and brings the purchase again.
void SandboxStore::Pay() {
  const Product& product = CloseDialog();
  const Purchase purchase{product.definition.id, RandomSecret(8)};
  std::vector<Receipt> receipts = m_receipts;
  receipts.push_back({purchase.productId, purchase.transactionId});
  if (const SaveProblem problem = KeepReceipts(std::move(receipts)); problem != SaveProblem::None) {
    // Without its receipt the payment would be forgotten, so it is not made.
    Game()
        .UIServerNotificationCanvas()
        .ShowPopup(Localize("ui_notification_payment_not_made", Localize(ReasonKey(problem))))
        .ShowOkFunc();
    return m_listener->OnPurchaseFailed(product, PurchaseFailureReason::Unknown);
  }
  Bring(purchase);
}

void SandboxStore::Bring(Purchase purchase) {
  // Any answer but Complete leaves the receipt open until the listener calls
  // ConfirmPendingPurchase, or until the next start brings the purchase again.
  if (m_listener->ProcessPurchase(purchase) == PurchaseProcessingResult::Complete) ConfirmPendingPurchase(purchase);
}

// The open receipt is removed by its transaction. A non-consumable gets a completed one in its
// place and so stays owned; a consumable is left without any and can be bought again. If the new
// list cannot be saved, m_receipts still holds the open receipt.
void SandboxStore::ConfirmPendingPurchase(const Purchase& purchase) {
  const Product* product = FindProduct(purchase.productId);
  std::vector<Receipt> receipts = m_receipts;
  std::erase_if(receipts, [&](const Receipt& receipt) { return receipt.transactionId == purchase.transactionId; });
  if (product && product->definition.type == ProductType::NonConsumable) {
    receipts.push_back({purchase.productId, purchase.transactionId, true});
  }
  KeepReceipts(std::move(receipts));
}

void SandboxStore::RestoreTransactions(Completion<bool> done) {
  // Brings no purchases: what is owned already shows in each product's hasReceipt. The answer only
  // waits a frame, as a real store's would come later.
  StartRoutine(InNextFrame([done] { done(true); }));
}

SaveProblem SandboxStore::KeepReceipts(std::vector<Receipt> receipts) {
  if (m_receiptsUnreadable) return SaveProblem::NotReadable;
  try {
    WriteFileSafely(ReceiptFile(), ToJson(receipts).DumpIndented());
  } catch (const std::system_error& error) {
    log::Warning("The sandbox store's receipts cannot be kept: {}", error.what());
    return ProblemOfError(error.code().value());
  }
  // Memory follows only after the file is written, so a failed write leaves the receipts and the
  // products' marks as they were.
  m_receipts = std::move(receipts);
  MarkReceipts();
  return SaveProblem::None;
}

void SandboxStore::MarkReceipts() {
  for (Product& product : m_products) {
    // An open receipt counts as well, so even a consumable cannot be bought twice before its first
    // purchase is confirmed.
    product.hasReceipt = FindRow(m_receipts, &Receipt::productId, product.definition.id) != nullptr;
  }
}

}  // namespace skewer
