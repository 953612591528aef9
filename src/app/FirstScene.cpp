#include "app/FirstScene.h"

#include "control/DebugTools.h"
#include "control/Main.h"
#include "engine/resources/Template.h"
#include "engine/ui/Image.h"
#include "presentation/RegisterPresenters.h"
#include "presentation/SpawnManager.h"

namespace fm {

Main& CreateFirstScene() {
  RegisterPresenters();
  Main& main = Node::Create("Main").AttachComponent<Main>();

  main.mainCanvas = InstantiateTemplate("prefabs/MainCanvas", nullptr);
  main.prefabLocationTransform = main.mainCanvas->Find("Safe Area");
  main.businessLocationTransform = main.mainCanvas->Find("Business List Content");
  main.loaderCanvas = InstantiateTemplate("prefabs/LoaderCanvas", nullptr);
  main.connectCanvas = InstantiateTemplate("prefabs/ConnectCanvas", nullptr);
  main.splashscreenCanvas = InstantiateTemplate("prefabs/SplashScreenCanvas", nullptr);
  main.videoCanvas = InstantiateTemplate("prefabs/VideoCanvas", nullptr);
  main.videoImage = main.videoCanvas->Find("videoImage")->GetComponent<Image>();

  main.createScreen = [](Node& node) -> Screen& { return node.AddComponent<SpawnManager>(); };
  main.OnAwake();
  return main;
}

}  // namespace fm
