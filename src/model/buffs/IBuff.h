// Anything that changes the economy's numbers. In a class that implements it, the enum is written fm::BuffType.
#pragma once

#include "model/Enums.h"

namespace fm {

class IBuff {
 public:
  virtual fm::BuffType BuffType() const = 0;
  // A factor, a percentage or a fraction, depending on the type.
  virtual double BuffPower() const = 0;
  // A business id, 0 for the whole park, or -1 for a buff that is switched off.
  virtual int BuffTarget() const = 0;

 protected:
  ~IBuff() = default;
};

}  // namespace fm
