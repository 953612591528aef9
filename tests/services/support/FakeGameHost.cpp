/*
 * Stands in for the game around the services: it creates the hub, keeps a real player on fake
 * world tables, and passes frames and messages on. `Init` must come first, as it makes
 * `gameSupport`; `InitGameplay` then makes the player that saving, world queries and rewards rely
 * on. What `Save` writes is what a later `InitGameplay` reads back, which lets tests restart in
 * the middle of something.
 */
#include "services/support/FakeGameHost.h"

#include <algorithm>

#include "framework/AppManager.h"
#include "framework/KEP.h"
#include "framework/native/NativeWrapper.h"
#include "framework/save/SaveDataManager.h"
#include "model/Parameter.h"
#include "model/player/PlayerData.h"
#include "model/support/FakeWorldTables.h"
#include "model/user/UserData.h"
#include "services/analytics/TrackingHandler.h"
#include "services/hub/GameSupport.h"
#include "services/social/ShareHandler.h"
#include "services/store/IAPHandler.h"

namespace fm {

FakeGameHost::FakeGameHost() = default;
// Defined here because the header only declares `WorldTables`, and deleting it through a
// `unique_ptr` needs the full type.
FakeGameHost::~FakeGameHost() = default;

void FakeGameHost::Init() {
  AppManager::Instance().Bootup();
  gameSupport = std::make_unique<GameSupport>();
  gameSupport->Init(*this);
}

void FakeGameHost::InitGameplay() {
  ++gameplayStarts;
  auto tables = std::make_unique<FakeWorldTables>();
  // The tables need the configuration before the player is built on them.
  tables->config = *gameConfig;
  tables_ = std::move(tables);
  player_ = std::make_unique<PlayerData>(*tables_);
  if (KEP::Save()->HasKey(kPlayerKey)) player_->Load(KEP::Save()->GetString(kPlayerKey));
  *userData = KEP::Save()->GetData<UserData>(Parameter::USERDATA_KEY).value_or(UserData());
  skipSave = false;
  gameReady = readyAtOnce;
}

void FakeGameHost::Save() {
  ++saves;
  KEP::Save()->SetData(Parameter::USERDATA_KEY, *userData);
  // Stored along with the player, so that the purchase count and the crystals describe the same
  // moment.
  KEP::Save()->SetData(Parameter::TRACKINGDATA_KEY, gameSupport->trackingHandler->trackingData);
  KEP::Save()->SetData(kPlayerKey, *player_);
}

std::string FakeGameHost::GetCurrentMode() {
  return player_->FrenzyModeStarted() ? "frenzy" : "normal";
}

std::string FakeGameHost::CurrentWorldName() {
  return player_->CurrentWorld().wc->world;
}

PackageData* FakeGameHost::GetPackageData(std::string_view packageId) {
  std::vector<PackageData>& packages = player_->CurrentWorld().packageDataArray;
  const auto package = std::ranges::find(packages, packageId, &PackageData::PackageID);
  // Null for an unknown id. Otherwise it points into the current world's own list, so it holds
  // only while that list is unchanged.
  return package == packages.end() ? nullptr : &*package;
}

void FakeGameHost::GivePackageReward(PackageData& package) {
  player_->currentCrystal += package.GetTotalCrystalReward();
  grantedPackages.push_back(package.PackageID);
}

void FakeGameHost::OnFrame(float seconds) {
  // Frames may come before `Init` has made the hub.
  if (gameSupport) gameSupport->Update(seconds);
}

void FakeGameHost::OnMessage(std::string_view receiver, const std::string& text) {
  if (receiver == "OnPlatformServiceSignedIn" && text == "1") gameSupport->iapHandler->InitIAP();
  if (receiver == "OnNativeAlertClicked" && text == "1") gameSupport->nativeWrapper->nativeAlertShowing = false;
  if (receiver == "OnShareSuccess") gameSupport->shareHandler->OnShareSuccess(text);
  if (receiver == "OnShareFailed") gameSupport->shareHandler->OnShareFailed(text);
}

void FakeGameHost::OnInternetAvailabilityChanged(const std::string& available) {
  // Like Main, it does not listen before gameplay has started.
  if (gameplayStarts > 0) internetAvailable = available == "1";
}

}  // namespace fm
