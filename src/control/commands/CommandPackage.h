// Offering, buying and granting packages.
#pragma once

#include <string_view>

#include "model/Enums.h"

namespace fm {

class CommandController;
class PackageData;

namespace CommandPackage {

// The current world's first such package, or none.
PackageData* GetPackageData(CommandController& cc, std::string_view packageID);
PackageData* GetPackageData(CommandController& cc, OfferingPhase offeringPhase);

// Crystals change hands here and now. A store offer only starts its purchase, and the rewards follow from IAPHandler.
void ClaimPackage(CommandController& cc, std::string_view packageID);
void ClaimPackage(CommandController& cc, const PackageData& pd);
void GivePackageReward(CommandController& cc, const PackageData& pd);

// Shows the offer that is due, if there is one.
void CheckUserPackageOffer(CommandController& cc);
void ShowOfferingPopup(CommandController& cc, const PackageData& pd);
void TriggerPackageOfferAccepted(CommandController& cc, const PackageData& pd);
void TriggerPackageOfferRefused(CommandController& cc, const PackageData& pd);

}  // namespace CommandPackage

}  // namespace fm
