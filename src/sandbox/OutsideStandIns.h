// Stand-ins for the advert, store, analytics, support and social services.
#pragma once

namespace fm {

struct OutsideServices;

// The engine must be running. What they keep goes into the folder "sandbox" of its data folder.
void InstallOutsideStandIns(OutsideServices& services);

}  // namespace fm
