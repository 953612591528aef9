// A stand-in for the platform's store. It sells whatever the game lists, and charges nothing. Like a real store it
// keeps a purchase, across restarts, until the game confirms it.
#pragma once

#include "engine/json/Record.h"
#include "services/store/StoreService.h"

namespace fm {

class PracticeStore final : public StoreService {
 public:
  explicit PracticeStore(std::string ledgerFile);

  void Initialize(StoreListener& listener, const std::vector<IAPProduct>& catalogue) override;
  void Purchase(const Product& product) override;
  void Confirm(const std::string& transactionId) override;
  bool IsPractice() const override { return true; }

 private:
  struct Sale {
    std::string transactionId;
    std::string productId;
    RECORD_FIELDS(transactionId, productId)
  };

  struct Ledger {
    int saleCount = 0;
    std::vector<Sale> unconfirmed;
    RECORD_FIELDS(saleCount, unconfirmed)
  };

  void Sell(const Product& product);
  void Deliver(const Product& product, const std::string& transactionId);
  bool Store(Ledger ledger);

  std::string ledgerFile_;
  Ledger ledger_;
  StoreListener* listener_ = nullptr;
};

}  // namespace fm
