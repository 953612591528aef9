/*
 * Passes the game's requests to the platform's store, and the store's answers back to the
 * callbacks given last. Initialize must come first, since it loads the ids of granted purchases
 * and fixes the catalogue. From then on processingIAP lets one purchase run at a time: PurchaseIAP
 * sets it, and a delivery or a failure clears it. A delivered purchase is answered with Pending
 * and stays open at the store until the game calls ConfirmPendingPurchase.
 */
#include "services/store/IAPManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "framework/KEP.h"
#include "framework/save/SaveDataManager.h"
#include "services/OutsideServices.h"

namespace fm {

namespace {

constexpr KEPLogType kLog = KEPLogType::MgrIAP;

StoreService& Service() {
  return *RunLocal<OutsideServices>().store;
}

const char* Explain(InitializationFailureReason reason) {
  switch (reason) {
    case InitializationFailureReason::NoProductsAvailable: return "No products available for purchase!";
    case InitializationFailureReason::AppNotKnown:
      return "Is your App correctly uploaded on the relevant publisher console?";
    default: return "Billing disabled!";
  }
}

}  // namespace

// Copies the product's values, because a transaction can wait in a queue while a new
// initialisation replaces the products.
IAPTransaction::IAPTransaction(const Product& product, int inQuantity, std::string inTransactionID)
    : productID(product.id),
      quantity(inQuantity),
      productPrice(product.price),
      currency(product.currencyCode),
      transactionID(std::move(inTransactionID)) {}

IAPManager* KEP::IAP() {
  return &IAPManager::Instance();
}

IAPManager& IAPManager::Instance() {
  return RunLocal<IAPManager>();
}

void IAPManager::Initialize(const std::vector<IAPProduct>& products, OnIAPInitializeSuccess onSuccess,
                            OnIAPInitializeFailed onFailed, OnIAPPurchasePending onPending) {
  // Loaded before the store starts, as the store may then deliver old purchases again and
  // IsReceived has to recognise them. Without a saved list it starts empty.
  receivedTransactions =
      KEP::Save()->GetData<ReceivedTransactions>(receivedTransactionsKey).value_or(ReceivedTransactions());
  onIAPInitializeSuccess = std::move(onSuccess);
  onIAPInitializeFailed = std::move(onFailed);
  onIAPPurchasePending = std::move(onPending);
  if (!catalogue_) catalogue_ = products;
  ReInitialize();
}

bool IAPManager::IsPracticeStore() {
  return Service().IsPractice();
}

void IAPManager::ReInitialize() {
  if (!catalogue_) return;
  KEP::Log(kLog, "Initializing the store");
  Service().Initialize(*this, *catalogue_);
}

void IAPManager::PurchaseIAP(const std::string& productID, OnIAPPurchaseSuccess onSuccess, OnIAPPurchaseFailed onFailed,
                             OnIAPPurchasePostponed onPostponed) {
  onIAPPurchaseSuccess = std::move(onSuccess);
  onIAPPurchaseFailed = std::move(onFailed);
  onIAPPurchasePostponed = std::move(onPostponed);

  if (!initialized) {
    KEP::Log(kLog, "Not initialized, reinitialize iap");
    // The store answers after this call has returned, so this attempt is refused and a later one
    // can succeed.
    ReInitialize();
    return RefusePurchase(PurchaseFailureReason::PurchasingUnavailable);
  }
  if (processingIAP) {
    KEP::Log(kLog, "Still processing iap");
    return RefusePurchase(PurchaseFailureReason::ExistingPurchasePending);
  }
  const Product* product = GetProduct(productID);
  // Leaves before processingIAP is set: no answer would come to clear it, and later purchases
  // would be refused.
  if (!product) return;

  KEP::Log(kLog, "Initiating purchase");
  processingIAP = true;
  Service().Purchase(*product);
}

// Leaves processingIAP alone, since a refusal can come while another purchase is running, whose
// answer will clear it. No product id is passed on.
void IAPManager::RefusePurchase(PurchaseFailureReason reason) {
  KEP::Log(kLog, "IAP purchase failed");
  if (onIAPPurchaseFailed) onIAPPurchaseFailed("", reason);
}

void IAPManager::RestorePurchase(OnIAPRestored cb) {
  onIAPRestored = std::move(cb);
  if (onIAPRestored) onIAPRestored(false);
}

bool IAPManager::IsReceived(const IAPTransaction& transaction) const {
  return std::ranges::count(receivedTransactions.data, transaction.transactionID) > 0;
}

// The list in memory changes at once, even if a later write to disk fails, so IsReceived already
// answers true when the purchase is tried again.
void IAPManager::RecordReceived(const IAPTransaction& transaction) {
  if (IsReceived(transaction)) return;
  receivedTransactions.data.push_back(transaction.transactionID);
  KEP::Save()->SetData(receivedTransactionsKey, receivedTransactions);
}

void IAPManager::ConfirmPendingPurchase(const IAPTransaction& transaction) {
  if (!GetProduct(transaction.productID)) return;
  // Recorded before confirming, because a confirmed purchase is not delivered again. After a
  // normal grant the id is there already and this adds nothing.
  RecordReceived(transaction);
  Service().Confirm(transaction.transactionID);
  KEP::Log(kLog, "Confirming pending purchase with product id {0}", transaction.productID);
}

const Product* IAPManager::GetProduct(std::string_view productID) const {
  const auto found = std::ranges::find(products_, productID, &Product::id);
  return found == products_.end() ? nullptr : &*found;
}

std::string IAPManager::GetCurrencyCode(std::string_view iapID) const {
  const Product* product = GetProduct(iapID);
  return product ? product->currencyCode : "";
}

double IAPManager::GetPrice(std::string_view iapID) const {
  const Product* product = GetProduct(iapID);
  return product ? product->price : 0;
}

void IAPManager::OnInitializeFailed(InitializationFailureReason reason) {
  KEP::Log(kLog, "Billing failed to initialize!");
  WriteLog(LogLevel::Error, Explain(reason));
  if (onIAPInitializeFailed) onIAPInitializeFailed(EnumName(reason));
}

PurchaseAnswer IAPManager::ProcessPurchase(const Product& product, const std::string& transactionId) {
  // onIAPPurchaseSuccess is empty until the first PurchaseIAP of the run, so purchases delivered
  // before that go to onIAPPurchasePending. The copy keeps the function alive if it replaces the
  // member while it runs.
  const auto callback = onIAPPurchaseSuccess ? onIAPPurchaseSuccess : onIAPPurchasePending;
  if (callback) callback(IAPTransaction(product, 1, transactionId));
  processingIAP = false;
  return PurchaseAnswer::Pending;
}

void IAPManager::OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) {
  KEP::Log(kLog, "Purchase failed: {0} reason {1}", product.id, reason);
  if (onIAPPurchaseFailed) onIAPPurchaseFailed(product.id, reason);
  processingIAP = false;
}

void IAPManager::OnInitialized(std::vector<Product> products) {
  KEP::Log(kLog, "Billing initialize success!");
  // Set before the callback, which may already look up prices. Products that cannot be bought are
  // only left out of the log below; GetProduct still finds them.
  products_ = std::move(products);
  KEP::Log(kLog, "Available items:");
  for (const Product& product : products_) {
    if (!product.availableToPurchase) continue;
    KEP::Log(kLog, "{0} - {1}", product.id, product.storeSpecificId);
    KEP::Log(kLog, "{0} - {1} - {2} - {3} - {4}", product.title, product.description, product.currencyCode,
             product.price, product.priceText);
  }
  initialized = true;
  if (onIAPInitializeSuccess) onIAPInitializeSuccess(products_);
}

void IAPManager::OnTransactionsRestored(bool success) {
  KEP::Log(kLog, "Transactions restored.");
  if (onIAPRestored) onIAPRestored(success);
}

void IAPManager::OnPostponedPurchase(const Product& product) {
  if (onIAPPurchasePostponed) onIAPPurchasePostponed(product.id);
}

}  // namespace fm
