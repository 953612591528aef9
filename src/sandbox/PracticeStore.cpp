/*
 * Plays a shop whose sales survive a restart. Initialize turns the catalogue into products and, a
 * frame later, delivers again whatever the ledger still holds. A purchase goes from the dialog to
 * Sell, which writes the sale to the ledger before Deliver hands it to the listener. The sale
 * leaves the ledger when the listener answers Complete or the game calls Confirm. Initialize must
 * come first, since the other steps use the listener it stores.
 */
#include "sandbox/PracticeStore.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/Numeric.h"
#include "engine/platform/Clock.h"
#include "engine/text/Format.h"
#include "engine/text/Strings.h"
#include "model/text/EnumTranslator.h"
#include "sandbox/NextFrame.h"
#include "sandbox/SandboxDialog.h"

namespace fm {

namespace {

// The sales not yet confirmed: a few hundred bytes.
constexpr std::uint64_t kMaxLedgerBytes = 1 << 20;

struct Listing {
  // Part of the product's id.
  std::string_view key;
  // Named as the game's store names it.
  IAPType pack;
  // Pretend dollars.
  double price;
  // Used instead of price when the product's id ends in "_sale".
  double salePrice;
};

// The last row takes whatever the others leave.
constexpr Listing kListings[] = {
    {"crystal_pack_1", IAPType::CrystalPack1, 1.99, 0.99},
    {"crystal_pack_2", IAPType::CrystalPack2, 3.99, 1.99},
    {"crystal_pack_3", IAPType::CrystalPack3, 7.99, 3.99},
    {"crystal_pack_4", IAPType::CrystalPack4, 12.99, 6.99},
    {"crystal_pack_5", IAPType::CrystalPack5, 24.99, 12.99},
    {"crystal_pack_6", IAPType::CrystalPack6, 49.99, 24.99},
    {"", IAPType::OfferPack1, 0.99, 0.49},
};

// The first matching row wins, so the catch-all row must stay last. The result is dereferenced
// unchecked and relies on that row to match.
const Listing& ListingOf(const std::string& productId) {
  return *std::ranges::find_if(kListings, [&](const Listing& row) { return Strings::Contains(productId, row.key); });
}

Product ProductFor(const IAPProduct& entry) {
  const Listing& listing = ListingOf(entry.name);
  // For example, "crystal_pack_3_sale" finds the third row and costs 3.99, while "crystal_pack_3"
  // costs 7.99.
  const double price = entry.name.ends_with("_sale") ? listing.salePrice : listing.price;
  return {.id = entry.name,
          .storeSpecificId = entry.name,
          .type = entry.type,
          .title = EnumTranslator::X(listing.pack),
          .description = "A practice purchase",
          .price = price,
          .priceText = Format("${0:F2}", price),
          .currencyCode = "USD",
          .availableToPurchase = true};
}

}  // namespace

PracticeStore::PracticeStore(std::string ledgerFile) : ledgerFile_(std::move(ledgerFile)) {
  ReadJson(Files::Read(ledgerFile_, kMaxLedgerBytes).value_or("{}"), ledger_);
}

void PracticeStore::Initialize(StoreListener& listener, const std::vector<IAPProduct>& catalogue) {
  // Only the address is kept, so the listener must outlive the store's use of it.
  listener_ = &listener;
  std::vector<Product> products;
  for (const IAPProduct& entry : catalogue) products.push_back(ProductFor(entry));

  // The listener hears nothing until Initialize has returned. The products are captured by value
  // because the local list is gone by then.
  RunNextFrame([this, products] {
    if (products.empty()) return listener_->OnInitializeFailed(InitializationFailureReason::NoProductsAvailable);
    listener_->OnInitialized(products);
    // A copy, since delivering may confirm.
    for (const Sale& sale : std::vector(ledger_.unconfirmed)) {
      // A sale whose product is no longer in the catalogue is not delivered, but stays in the
      // ledger for a later start.
      const auto product = std::ranges::find(products, sale.productId, &Product::id);
      if (product != products.end()) Deliver(*product, sale.transactionId);
    }
  });
}

void PracticeStore::Purchase(const Product& product) {
  SandboxDialog::Show(
      {.title = "Practice store",
       .text = Format("{0} for {1}\n\nThis is only practice. No money is charged.",
                      EnumTranslator::X(ListingOf(product.id).pack), product.priceText),
       .confirm = "Buy",
       .onConfirm = [this, product] { Sell(product); },
       .cancel = "Cancel",
       .onCancel = [this, product] { listener_->OnPurchaseFailed(product, PurchaseFailureReason::Cancelled); }});
}

void PracticeStore::Confirm(const std::string& transactionId) {
  // Works on a copy, as Sell does, so a failed write leaves the sale unconfirmed in memory as well
  // as on disk. An unknown id removes nothing.
  Ledger ledger = ledger_;
  std::erase_if(ledger.unconfirmed, [&](const Sale& sale) { return sale.transactionId == transactionId; });
  Store(std::move(ledger));
}

void PracticeStore::Sell(const Product& product) {
  Ledger ledger = ledger_;
  ledger.saleCount = SaturatingAdd(ledger.saleCount, 1);
  // With the time in it, an id stays new even when the ledger has been lost and counts from 1 again.
  const std::string transactionId = Format("practice-{0}-{1}", Engine::Get().GetClock().UtcSeconds(), ledger.saleCount);
  ledger.unconfirmed.push_back({transactionId, product.id});

  // The sale is on disk before the game hears of it. If the game stops before confirming, the next
  // Initialize delivers it again under the same transaction id.
  if (!Store(std::move(ledger))) return listener_->OnPurchaseFailed(product, PurchaseFailureReason::Unknown);
  Deliver(product, transactionId);
}

void PracticeStore::Deliver(const Product& product, const std::string& transactionId) {
  // Any other answer leaves the sale open until the game calls Confirm itself.
  if (listener_->ProcessPurchase(product, transactionId) == PurchaseAnswer::Complete) Confirm(transactionId);
}

bool PracticeStore::Store(Ledger ledger) {
  // File first, memory second: ledger_ takes the new state only once it has been written.
  if (!Files::Write(ledgerFile_, ToJson(ledger))) return false;
  ledger_ = std::move(ledger);
  return true;
}

}  // namespace fm
