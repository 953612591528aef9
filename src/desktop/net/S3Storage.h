// Object storage that speaks the S3 protocol, with path-style addresses: <url>/<bucket>/<key>. Its transfers are those
// of the HTTP client, and count towards that client's Busy. Each operation's callback is called once; an exception
// that it throws is logged, and holds up no other operation.
#pragma once

#include "desktop/net/CurlHttpClient.h"
#include "engine/platform/ObjectStorage.h"

namespace fm {

class S3Storage final : public ObjectStorage {
 public:
  S3Storage(std::shared_ptr<CurlHttpClient> http, std::string url);

  void SetCredentials(StorageCredentials credentials) override { credentials_ = std::move(credentials); }
  void Put(const std::string& bucket, const std::string& key, std::string content, Callback done) override;
  void Get(const std::string& bucket, const std::string& key, const std::string& versionId, Callback done) override;
  void ListVersions(const std::string& bucket, const std::string& prefix, int maxKeys, Callback done) override;
  void Pump() override;

 private:
  using Reader = StorageResult (*)(const HttpState& answer);

  struct Operation {
    std::unique_ptr<HttpTransfer> transfer;
    Reader read;
    Callback done;
  };

  std::string Address(const std::string& bucket, const std::string& key) const;
  void Start(HttpRequest request, Reader read, Callback done);
  static void Finish(const Operation& operation, const HttpState& answer);

  std::shared_ptr<CurlHttpClient> http_;
  std::string url_;
  StorageCredentials credentials_;
  std::vector<Operation> operations_;
};

}  // namespace fm
