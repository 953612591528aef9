// One purchase slot: its entry of the configuration, and the store's prices for it.
#pragma once

#include <string>

#include "model/config/IAPConfig.h"
#include "services/store/StoreService.h"

namespace fm {

struct IAPDataItem {
  IAPType GetIapTypeEnum() const { return EnumFromName<IAPType>(config.iapType).value_or(IAPType::IAPTypeCount); }
  bool IsIAPShowOnStorePopup() const { return GetIapTypeEnum() < IAPType::OfferPackFirstTime; }
  // The product that is on sale now, and its price.
  const std::string& GetCurrentName() const { return config.isDiscount ? config.discountId : config.defaultId; }
  const std::string& GetCurrentPrice() const { return config.isDiscount ? discountPrice : normalPrice; }

  IAPConfig config;
  ProductType type = ProductType::Consumable;
  // Until the store has answered.
  std::string normalPrice = "$1.99";
  std::string discountPrice = "$1.99";
};

}  // namespace fm
