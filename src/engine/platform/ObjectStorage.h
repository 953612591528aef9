// Versioned objects in the cloud. Each operation answers exactly once, from a later Pump.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace fm {

struct StorageCredentials {
  std::string accessKey;
  std::string secretKey;
  std::string region;
};

struct ObjectVersion {
  std::string key;
  std::string versionId;
  bool isLatest = false;
};

struct StorageResult {
  // Empty on success.
  std::string error;
  // Of Put: the version that was made.
  std::string versionId;
  // Of Get.
  std::string content;
  // Of ListVersions, newest first within a key.
  std::vector<ObjectVersion> versions;
};

class ObjectStorage {
 public:
  using Callback = std::function<void(const StorageResult&)>;

  virtual ~ObjectStorage() = default;

  virtual void SetCredentials(StorageCredentials credentials) = 0;
  // Stores a private object.
  virtual void Put(const std::string& bucket, const std::string& key, std::string content, Callback done) = 0;
  // The latest version when `versionId` is empty.
  virtual void Get(const std::string& bucket, const std::string& key, const std::string& versionId, Callback done) = 0;
  virtual void ListVersions(const std::string& bucket, const std::string& prefix, int maxKeys, Callback done) = 0;
  // The engine calls this every frame.
  virtual void Pump() = 0;
};

}  // namespace fm
