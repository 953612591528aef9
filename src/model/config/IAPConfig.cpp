/*
 * Builds the built-in store catalogue of twelve slots, and copies one slot over another without
 * changing which package it grants.
 */
#include "model/config/IAPConfig.h"

#include "engine/text/Format.h"

namespace fm {

IAPConfig::IAPConfig(IAPType slot, std::string defaultId, std::string discountId, std::string packageId,
                     std::string productType)
    : iapType(EnumName(slot)),
      defaultId(std::move(defaultId)),
      discountId(std::move(discountId)),
      packageId(std::move(packageId)),
      storeIapType(std::move(productType)),
      saleTag("None") {}

std::vector<IAPConfig> IAPConfig::GetDefault() {
  std::vector<IAPConfig> catalog;
  // The rows follow the order of IAPType.
  const auto add = [&](const std::string& product, const std::string& package) {
    // The size before the insertion is the slot's number, 0 for the first row and 11 for the last,
    // so reordering the calls below would move products to other slots.
    catalog.emplace_back(static_cast<IAPType>(catalog.size()), product, product + "_sale", package, "Consumable");
  };
  for (int pack = 1; pack <= 6; ++pack) {
    // The first id is vosk_crystal_pack_1a_normal; product and package share it.
    const std::string id = Format("vosk_crystal_pack_{0}a_normal", pack);
    add(id, id);
  }
  add("vosk_package_0", "offer_firstime_iap");
  for (int rank = 1; rank <= 5; ++rank) add(Format("vosk_package_{0}", rank), Format("offer_package_iap_{0}", rank));
  return catalog;
}

void IAPConfig::DeepCopy(const IAPConfig& other) {
  // Saved first, since the assignment overwrites it.
  std::string ownPackageId = packageId;
  *this = other;
  packageId = std::move(ownPackageId);
}

}  // namespace fm
