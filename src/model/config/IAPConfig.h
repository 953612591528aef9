// One slot of the store: the products that it sells and the package that they grant.
#pragma once

#include "engine/json/Record.h"
#include "model/Enums.h"

namespace fm {

struct IAPConfig {
  IAPConfig() = default;
  // `productType` is the name of the store's kind of product, such as "Consumable".
  IAPConfig(IAPType slot, std::string defaultId, std::string discountId, std::string packageId,
            std::string productType);
  static std::vector<IAPConfig> GetDefault();

  // Takes everything but the package id.
  void DeepCopy(const IAPConfig& other);

  // The name of an IAPType.
  std::string iapType;
  std::string defaultId;
  std::string discountId;
  std::string packageId;
  std::string storeIapType;
  // Sells discountId in place of defaultId.
  bool isDiscount = false;
  bool isLiveOps = false;
  std::string saleTag;
  RECORD_FIELDS(iapType, defaultId, discountId, packageId, storeIapType, isDiscount, isLiveOps, saleTag)
};

}  // namespace fm
