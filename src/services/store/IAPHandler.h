// Buying with money: the slots that are for sale, and granting what was paid for.
#pragma once

#include <array>
#include <optional>

#include "services/hub/TickTimer.h"
#include "services/store/IAPDataItem.h"
#include "services/store/IAPManager.h"

namespace fm {

class GameHost;
struct GameConfig;

class IAPHandler {
 public:
  static constexpr std::size_t kSlotCount = static_cast<std::size_t>(IAPType::IAPTypeCount);

  void Init(GameHost& inMain);
  // Sets the store up, after the platform sign-in. It may be called again.
  void InitIAP();
  // The first configuration makes the slots; a later one only refreshes them.
  void InitWithOnlineConfig(const GameConfig& gameConfig);
  void ReinitializeIAPHandler();
  // Grants paid purchases, once a second. They wait while the game is offline or may not save.
  void Update(float dtSec);

  // The caller hears no result: the package simply arrives.
  void PurchaseIAP(IAPType iapType);
  void RestorePurchase();
  bool IsProcessingIAP() const;

  // The first slot with that normal product id, or that package; none when there is no such slot.
  const IAPDataItem* GetIAP(std::string_view checkName) const;
  const IAPDataItem* GetIAPDataWithPackageID(std::string_view packageID) const;
  // By normal or sale id; IAPTypeCount when there is no such slot.
  IAPType GetIAPType(std::string_view id) const;
  std::string GetCurrencyCode(std::string_view iapID) const;
  double GetPrice(std::string_view iapID) const;

  // Whether the slots have been made, and whether the store has answered.
  bool initialized = false;
  bool iapInitialized = false;
  // By IAPType.
  std::array<std::optional<IAPDataItem>, kSlotCount> iapItems;
  std::vector<IAPProduct> iapProducts;
  // Paid for, but not confirmed yet.
  std::vector<IAPTransaction> pendingTransactions;

 private:
  void InitIAPObjects(const GameConfig& gameConfig);
  std::optional<IAPDataItem>* SlotFor(const IAPConfig& config);
  void SetIAPDataItem(const IAPConfig& config);
  void StartStore();
  void OnIAPInitializeSuccess(const std::vector<Product>& products);
  static void OnIAPInitializeFailed(const std::string& failedReason);
  void OnIAPPurchaseSuccess(const IAPTransaction& transaction);
  void OnIAPPurchasePending(const IAPTransaction& transaction);
  static void OnIAPPurchasePostponed(const std::string& productID);
  void SyncProducts();
  void SyncPrice(const Product& product);
  void AddPending(const IAPTransaction& transaction);

  void FinishPurchase();
  bool GrantAndStore(const IAPTransaction& transaction);
  const IAPDataItem* FindBoughtItem(std::string_view productID) const;
  const IAPDataItem* FindItem(const std::function<bool(const IAPConfig&)>& matches) const;

  GameHost* main = nullptr;
  std::vector<Product> storeProducts;
  static constexpr float pendingPurchaseTimeCheck = 1;
  TickTimer tick_{pendingPurchaseTimeCheck};
};

}  // namespace fm
