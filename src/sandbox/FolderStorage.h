// A stand-in for object storage: each version of an object is a file under "sandbox/storage" in the data folder.
#pragma once

#include <utility>

#include "engine/platform/ObjectStorage.h"

namespace fm {

class FolderStorage final : public ObjectStorage {
 public:
  void SetCredentials(StorageCredentials) override {}
  void Put(const std::string& bucket, const std::string& key, std::string content, Callback done) override;
  void Get(const std::string& bucket, const std::string& key, const std::string& versionId, Callback done) override;
  void ListVersions(const std::string& bucket, const std::string& prefix, int maxKeys, Callback done) override;
  void Pump() override;

 private:
  std::vector<std::pair<Callback, StorageResult>> answers_;
};

}  // namespace fm
