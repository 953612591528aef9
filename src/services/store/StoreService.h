// The platform's store. It answers on the main thread, never inside one of these calls.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Enum.h"

namespace fm {

NAMED_ENUM(ProductType, Consumable, NonConsumable, Subscription);
NAMED_ENUM(InitializationFailureReason, PurchasingUnavailable, NoProductsAvailable, AppNotKnown);
NAMED_ENUM(PurchaseFailureReason, PurchasingUnavailable, ExistingPurchasePending, Cancelled, Declined,
           DuplicateTransaction = 6, Unknown);
NAMED_ENUM(PurchaseAnswer, Complete, Pending);

// An entry of the game's catalogue.
struct IAPProduct {
  std::string name;
  ProductType type = ProductType::Consumable;
};

// The same, as the store sells it to this player.
struct Product {
  std::string id;
  std::string storeSpecificId;
  ProductType type = ProductType::Consumable;
  std::string title;
  std::string description;
  double price = 0;
  std::string priceText;
  std::string currencyCode;
  bool availableToPurchase = false;
};

class StoreListener {
 public:
  virtual ~StoreListener() = default;

  virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
  // A paid purchase; no two share an id. One answered with Pending comes again after every initialisation, until it is
  // confirmed.
  virtual PurchaseAnswer ProcessPurchase(const Product& product, const std::string& transactionId) = 0;
  virtual void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) = 0;
  virtual void OnInitialized(std::vector<Product> products) = 0;
};

class StoreService {
 public:
  virtual ~StoreService() = default;

  virtual void Initialize(StoreListener& listener, const std::vector<IAPProduct>& catalogue) = 0;
  virtual void Purchase(const Product& product) = 0;
  virtual void Confirm(const std::string& transactionId) = 0;
  // Whether its prices are only pretended.
  virtual bool IsPractice() const = 0;
};

}  // namespace fm
