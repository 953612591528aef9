/*
 * Looks managers up anew on each call and stores none. Some pointers are borrowed from
 * AppManager's unique_ptrs, so callers must not delete them; the consent and notification getters
 * return the address of a singleton, which is never null.
 */
#include "framework/KEP.h"

#include "framework/AppManager.h"
#include "framework/consent/GDPRManager.h"
#include "framework/notifications/NotificationManager.h"

namespace fm {

AudioManager* KEP::Audio() {
  return AppManager::Instance().audioManager.get();
}

VideoManager* KEP::Video() {
  return AppManager::Instance().videoManager.get();
}

PrefabManager* KEP::Prefab() {
  return AppManager::Instance().prefabManager.get();
}

SaveDataManager* KEP::Save() {
  return AppManager::Instance().saveManager.get();
}

InputManager* KEP::Input() {
  return AppManager::Instance().inputManager.get();
}

AssetBundleManager* KEP::Asset() {
  return AppManager::Instance().assetBundleManager.get();
}

GDPRManager* KEP::GDPR() {
  return &GDPRManager::Instance();
}

NotificationManager* KEP::Notif() {
  return &NotificationManager::Instance();
}

}  // namespace fm
