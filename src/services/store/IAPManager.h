// Wraps the store: one purchase at a time, each left open until the game has granted it and recorded its id.
#pragma once

#include <optional>

#include "engine/core/Base.h"
#include "engine/json/Record.h"
#include "services/store/StoreService.h"

namespace fm {

struct IAPTransaction {
  IAPTransaction(const Product& product, int inQuantity, std::string inTransactionID);

  std::string productID;
  int quantity;
  double productPrice;
  std::string currency;
  std::string transactionID;
};

// The ids of all purchases granted so far.
struct ReceivedTransactions {
  std::vector<std::string> data;
  RECORD_FIELDS(data)
};

using OnIAPInitializeSuccess = std::function<void(const std::vector<Product>& products)>;
using OnIAPInitializeFailed = std::function<void(const std::string& failReason)>;
using OnIAPPurchasePending = std::function<void(const IAPTransaction& transaction)>;
using OnIAPPurchaseSuccess = std::function<void(const IAPTransaction& transaction)>;
using OnIAPPurchaseFailed = std::function<void(const std::string& productID, PurchaseFailureReason reason)>;
using OnIAPPurchasePostponed = std::function<void(const std::string& productID)>;
using OnIAPRestored = std::function<void(bool success)>;

class IAPManager final : public StoreListener {
 public:
  static constexpr const char* receivedTransactionsKey = "receivedTransactions";

  static IAPManager& Instance();

  // The first call fixes the catalogue. `onPending` gets the purchases delivered before any was started in this run.
  void Initialize(const std::vector<IAPProduct>& products, OnIAPInitializeSuccess onSuccess,
                  OnIAPInitializeFailed onFailed, OnIAPPurchasePending onPending);
  void ReInitialize();
  bool IsInitialized() const { return initialized; }
  static bool IsPracticeStore();

  // A product that the store does not know is ignored, without any callback.
  void PurchaseIAP(const std::string& productID, OnIAPPurchaseSuccess onSuccess, OnIAPPurchaseFailed onFailed,
                   OnIAPPurchasePostponed onPostponed);
  // Nothing that the game sells can be restored, so the answer is false.
  void RestorePurchase(OnIAPRestored cb);

  bool IsReceived(const IAPTransaction& transaction) const;
  // Adds the id to the stored list, once.
  void RecordReceived(const IAPTransaction& transaction);
  // Closes the purchase for good, so whatever it grants must be on disk by now.
  void ConfirmPendingPurchase(const IAPTransaction& transaction);

  // None, the empty text and 0 for an unknown product. The pointer is good until the store next initialises.
  const Product* GetProduct(std::string_view productID) const;
  std::string GetCurrencyCode(std::string_view iapID) const;
  double GetPrice(std::string_view iapID) const;

  void OnInitializeFailed(InitializationFailureReason reason) override;
  PurchaseAnswer ProcessPurchase(const Product& product, const std::string& transactionId) override;
  void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) override;
  void OnInitialized(std::vector<Product> products) override;
  void OnTransactionsRestored(bool success);
  void OnPostponedPurchase(const Product& product);

  bool processingIAP = false;

 private:
  void RefusePurchase(PurchaseFailureReason reason);

  bool initialized = false;
  std::optional<std::vector<IAPProduct>> catalogue_;
  std::vector<Product> products_;
  ReceivedTransactions receivedTransactions;
  OnIAPInitializeSuccess onIAPInitializeSuccess;
  OnIAPInitializeFailed onIAPInitializeFailed;
  OnIAPPurchasePending onIAPPurchasePending;
  OnIAPPurchaseSuccess onIAPPurchaseSuccess;
  OnIAPPurchaseFailed onIAPPurchaseFailed;
  OnIAPPurchasePostponed onIAPPurchasePostponed;
  OnIAPRestored onIAPRestored;
};

}  // namespace fm
