// Everything the engine asks of the machine it runs on. A port implements the interfaces of this folder.
#pragma once

#include <memory>

namespace fm {

class AudioDevice;
class Clock;
class Device;
class Fonts;
class Graphics;
class HttpClient;
class JavaInterop;
class ObjectStorage;
class Preferences;
class VideoDecoder;

struct Platform {
  std::shared_ptr<Clock> clock;
  std::shared_ptr<Device> device;
  std::shared_ptr<Preferences> preferences;
  std::shared_ptr<Graphics> graphics;
  std::shared_ptr<Fonts> fonts;
  std::shared_ptr<AudioDevice> audio;
  std::shared_ptr<VideoDecoder> video;
  std::shared_ptr<HttpClient> http;
  std::shared_ptr<ObjectStorage> storage;
  // None on a platform without native code.
  std::shared_ptr<JavaInterop> interop;
};

}  // namespace fm
