/*
 * Turns the configuration's entries into purchase slots, offers their product ids to the store
 * through IAPManager, and grants what the player has paid for. The slots must exist before the
 * store is started, because they yield the product list it is started with. Paid purchases arrive
 * by callback and only join pendingTransactions; a later tick of Update grants them, writes the
 * save and then confirms them to the store. A purchase that cannot be granted or stored goes back
 * into that list.
 */
#include "services/store/IAPHandler.h"

#include <algorithm>
#include <utility>

#include "engine/core/Numeric.h"
#include "engine/text/Strings.h"
#include "framework/KEP.h"
#include "framework/save/SaveDataManager.h"
#include "model/config/GameConfig.h"
#include "model/offers/PackageData.h"
#include "services/GameHost.h"
#include "services/analytics/SwrveManager.h"
#include "services/analytics/TrackingHandler.h"
#include "services/hub/GameSupport.h"

namespace fm {

namespace {

constexpr KEPLogType kLog = KEPLogType::GameIAP;

void OnIAPPurchaseFailure(const std::string& /*productID*/, PurchaseFailureReason reason) {
  using enum PurchaseFailureReason;
  const bool named = reason == PurchasingUnavailable || reason == DuplicateTransaction || reason == Unknown;
  KEP::Log(kLog, "Purchase fail reason {0}", named ? EnumName(reason) : "");
}

// Nothing that the game sells can be restored.
void OnRestorePurchase(bool /*success*/) {}

}  // namespace

void IAPHandler::Init(GameHost& inMain) {
  KEP::Log(KEPLogType::GameDebug, "Initializing iaphandler");
  main = &inMain;
}

void IAPHandler::InitIAP() {
  InitIAPObjects(*main->gameConfig);
  if (!iapInitialized) StartStore();
}

void IAPHandler::InitWithOnlineConfig(const GameConfig& gameConfig) {
  KEP::Log(kLog, "Initialize IAP with online config");
  InitIAPObjects(gameConfig);
  // For a later configuration InitIAPObjects returns at once, so this loop is what brings the new
  // values into the slots. Prices are not part of the configuration, hence the sync from the kept
  // store products.
  for (const IAPConfig& config : gameConfig.iapConfigs) SetIAPDataItem(config);
  if (iapInitialized) SyncProducts();
}

// Call it once the slots exist: IAPManager keeps the first product list it is given, and before
// InitIAPObjects that list is empty.
void IAPHandler::ReinitializeIAPHandler() {
  if (!KEP::IAP()->IsInitialized()) StartStore();
}

void IAPHandler::Update(float dtSec) {
  if (tick_.Advance(dtSec, main->gameReady)) FinishPurchase();
}

void IAPHandler::PurchaseIAP(IAPType iapType) {
  if (!main->internetAvailable) return main->ShowNoInternetPopUp();
  const auto index = static_cast<std::size_t>(iapType);
  // IAPTypeCount equals kSlotCount, so the value that stands for no such slot is refused here, as
  // is a type without a configuration entry.
  if (index >= kSlotCount || !iapItems[index]) return;

  const std::string& productID = iapItems[index]->GetCurrentName();
  KEP::Log(kLog, "Purchasing IAP {0}", productID);
  KEP::IAP()->PurchaseIAP(productID, std::bind_front(&IAPHandler::OnIAPPurchaseSuccess, this), OnIAPPurchaseFailure,
                          OnIAPPurchasePostponed);
}

void IAPHandler::RestorePurchase() {
  if (!main->internetAvailable) return main->ShowNoInternetPopUp();
  KEP::IAP()->RestorePurchase(OnRestorePurchase);
}

bool IAPHandler::IsProcessingIAP() const {
  return KEP::IAP()->processingIAP;
}

const IAPDataItem* IAPHandler::GetIAP(std::string_view checkName) const {
  return FindItem([&](const IAPConfig& config) { return config.defaultId == checkName; });
}

const IAPDataItem* IAPHandler::GetIAPDataWithPackageID(std::string_view packageID) const {
  return FindItem([&](const IAPConfig& config) { return config.packageId == packageID; });
}

// SlotFor chose the slot by the same iapType, so the answer is also the item's index in iapItems;
// FindBoughtItem relies on that.
IAPType IAPHandler::GetIAPType(std::string_view id) const {
  const IAPDataItem* item =
      FindItem([&](const IAPConfig& config) { return config.defaultId == id || config.discountId == id; });
  return item ? item->GetIapTypeEnum() : IAPType::IAPTypeCount;
}

std::string IAPHandler::GetCurrencyCode(std::string_view iapID) const {
  return KEP::IAP()->GetCurrencyCode(iapID);
}

double IAPHandler::GetPrice(std::string_view iapID) const {
  return KEP::IAP()->GetPrice(iapID);
}

void IAPHandler::InitIAPObjects(const GameConfig& gameConfig) {
  if (initialized) return;

  // Entries past the first kSlotCount make no slot. Of two entries with the same iapType, the
  // later one wins.
  const std::size_t count = std::min(kSlotCount, gameConfig.iapConfigs.size());
  for (std::size_t i = 0; i < count; ++i) {
    const IAPConfig& config = gameConfig.iapConfigs[i];
    if (std::optional<IAPDataItem>* slot = SlotFor(config)) *slot = IAPDataItem{config};
    SetIAPDataItem(config);
  }

  for (std::size_t i = 0; i < kSlotCount; ++i) {
    if (!iapItems[i]) {
      KEP::Trace("null object on iapItems.index = {0}", i);
      continue;
    }
    const IAPConfig& config = iapItems[i]->config;
    iapProducts.push_back({config.defaultId, iapItems[i]->type});
    // A sale id is listed only when it differs: ids a and b give two products, a and a give one.
    if (config.discountId != config.defaultId) iapProducts.push_back({config.discountId, iapItems[i]->type});
  }
  initialized = true;
}

std::optional<IAPDataItem>* IAPHandler::SlotFor(const IAPConfig& config) {
  const auto index = static_cast<std::size_t>(EnumFromName<IAPType>(config.iapType).value_or(IAPType::IAPTypeCount));
  return index < kSlotCount ? &iapItems[index] : nullptr;
}

// Refreshes an existing slot and never makes one. The prices stay as they are, and an unknown
// store type counts as Consumable.
void IAPHandler::SetIAPDataItem(const IAPConfig& config) {
  std::optional<IAPDataItem>* slot = SlotFor(config);
  if (!slot || !*slot) return;
  (*slot)->type = EnumFromName<ProductType>(config.storeIapType).value_or(ProductType::Consumable);
  (*slot)->config.DeepCopy(config);
}

// IAPManager keeps these callbacks, which hold a bare pointer to this handler, so the handler must
// outlive their use.
void IAPHandler::StartStore() {
  KEP::IAP()->Initialize(iapProducts, std::bind_front(&IAPHandler::OnIAPInitializeSuccess, this), OnIAPInitializeFailed,
                         std::bind_front(&IAPHandler::OnIAPPurchasePending, this));
}

void IAPHandler::OnIAPInitializeSuccess(const std::vector<Product>& products) {
  storeProducts = products;
  SyncProducts();
  iapInitialized = true;
}

void IAPHandler::OnIAPInitializeFailed(const std::string& failedReason) {
  KEP::Log(kLog, "IAP initialization failed reason {0}", failedReason);
}

void IAPHandler::OnIAPPurchaseSuccess(const IAPTransaction& transaction) {
  KEP::Log(kLog, "OnIAPPurchaseSuccess {0}", transaction.productID);
  AddPending(transaction);
}

void IAPHandler::OnIAPPurchasePending(const IAPTransaction& transaction) {
  KEP::Log(kLog, "OnIAPPurchasePending {0}", transaction.productID);
  AddPending(transaction);
}

void IAPHandler::OnIAPPurchasePostponed(const std::string& productID) {
  KEP::Log(kLog, "Purchase Postponed :{0}", productID);
}

void IAPHandler::SyncProducts() {
  KEP::Log(kLog, "Initialize product count {0} storeProduct count {1}", kSlotCount, storeProducts.size());
  for (std::size_t i = 0; i < storeProducts.size(); ++i) {
    const Product& product = storeProducts[i];
    KEP::Log(kLog, "Initialize productIndex{0} \nName:{1}\nPrice:{2}", i, product.id, product.priceText);
    SyncPrice(product);
  }
  KEP::Log(kLog, "IAP initialization finished");
}

void IAPHandler::SyncPrice(const Product& product) {
  for (std::size_t i = 0; i < kSlotCount; ++i) {
    KEP::Log(kLog, "Initialize productIndex{0}", i);
    if (!iapItems[i]) continue;
    IAPDataItem& item = *iapItems[i];
    // A product prices one side of the slot: with normal id a and sale id b, product b sets
    // discountPrice and leaves normalPrice alone.
    if (item.config.defaultId != product.id && item.config.discountId != product.id) continue;

    (item.config.defaultId == product.id ? item.normalPrice : item.discountPrice) = product.priceText;
    KEP::Log(kLog, "product {0}", product.id);
    return;
  }
}

// The store delivers an unconfirmed purchase again after each initialisation, so the same
// transaction may arrive while it is still queued; it keeps one entry.
void IAPHandler::AddPending(const IAPTransaction& transaction) {
  if (std::ranges::count(pendingTransactions, transaction.transactionID, &IAPTransaction::transactionID) > 0) return;
  pendingTransactions.push_back(transaction);
}

void IAPHandler::FinishPurchase() {
  if (!iapInitialized || !main->internetAvailable || main->skipSave) return;

  // The list is emptied before the loop because AddPending below writes to it, and a vector must
  // not grow while it is being looped over. What is put back waits for the next tick.
  for (const IAPTransaction& transaction : std::exchange(pendingTransactions, {})) {
    // A known id may still be waiting for a flush that failed, so it too is confirmed only after one has succeeded.
    const bool stored = KEP::IAP()->IsReceived(transaction) ? KEP::Save()->Flush() : GrantAndStore(transaction);
    if (stored) {
      KEP::Log(kLog, "Confirming Pending Purchase id {0}", transaction.productID);
      KEP::IAP()->ConfirmPendingPurchase(transaction);
    } else {
      AddPending(transaction);
    }
  }
}

// Without a slot or package it returns before anything is recorded, so the purchase stays owed and
// is tried again. If the final write fails, the id is already in IAPManager's list in memory; the
// next tick then only flushes and does not grant twice.
bool IAPHandler::GrantAndStore(const IAPTransaction& transaction) {
  const IAPDataItem* item = FindBoughtItem(transaction.productID);
  PackageData* package = item ? main->GetPackageData(item->config.packageId) : nullptr;
  if (!package) return false;
  KEP::Log(kLog, "found bought item {0}", transaction.productID);

  // The grant and the transaction's id are stored together, or not at all. After a crash the store delivers the
  // purchase again, and the id tells whether it is still owed.
  SaveBatch batch(*KEP::Save());
  KEP::IAP()->RecordReceived(transaction);

  TrackingHandler& tracking = *main->gameSupport->trackingHandler;
  CountUp(tracking.trackingData.iapOrder);
  tracking.TrackIAP(*item);
  if (const std::int64_t crystals = package->GetTotalCrystalReward(); crystals > 0) {
    KEP::Swrve()->TrackIAP(1, transaction, TrackingHandler::virtualItemCurrency, crystals);
    KEP::Log(kLog, "purchase {0} amount {1}", transaction.productID, crystals);
  }
  main->GivePackageReward(*package);
  tracking.UpdateUserProperties();
  // Comes before End, so that the reward joins the same write as the id.
  main->Save();
  return batch.End();
}

const IAPDataItem* IAPHandler::FindBoughtItem(std::string_view productID) const {
  // An exact match comes first, since one slot's id may be part of another's.
  if (const IAPType type = GetIAPType(productID); type != IAPType::IAPTypeCount) {
    return &*iapItems[static_cast<std::size_t>(type)];
  }
  // With normal ids gems1 and gems10 in that slot order, this search alone would take gems10 for
  // gems1. It serves ids that wrap a normal id in more text, such as shop.gems1. An empty id is
  // skipped, since it would be part of any product id.
  return FindItem([&](const IAPConfig& config) {
    return !config.defaultId.empty() && Strings::Contains(productID, config.defaultId);
  });
}

const IAPDataItem* IAPHandler::FindItem(const std::function<bool(const IAPConfig&)>& matches) const {
  for (const std::optional<IAPDataItem>& item : iapItems) {
    if (item && matches(item->config)) return &*item;
  }
  return nullptr;
}

}  // namespace fm
