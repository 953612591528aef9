// The identifiers of one item of the store.
#pragma once

#include <string>

namespace fm {

struct IAPData {
  bool IsDiscount() const { return !IAPDiscountID.empty(); }

  std::string IAPID;
  std::string IAPDiscountID;
  std::string PackageID;
};

}  // namespace fm
