#include "desktop/net/S3Storage.h"

#include <openssl/sha.h>

#include <pugixml.hpp>
#include <utility>

#include "desktop/net/Urls.h"
#include "engine/core/Base.h"
#include "engine/core/Log.h"
#include "engine/text/Format.h"

namespace fm {
namespace {

constexpr const char* kDefaultRegion = "us-east-1";
// A cloud save holds one park, some 45 kB today; the room is for years of play. A listing of versions holds some 400
// bytes a version, and the other answers a short status or an error.
constexpr std::size_t kMaxObjectBytes = 4 << 20;
constexpr std::size_t kMaxListingBytes = 1 << 20;
constexpr std::size_t kMaxStatusBytes = 64 << 10;

std::string Sha256(std::string_view content) {
  constexpr std::string_view kDigits = "0123456789abcdef";
  unsigned char digest[SHA256_DIGEST_LENGTH];
  SHA256(reinterpret_cast<const unsigned char*>(content.data()), content.size(), digest);
  std::string text;
  for (const unsigned char byte : digest) text += {kDigits[byte >> 4], kDigits[byte & 15]};
  return text;
}

StorageResult ReadFailure(const HttpState& answer) {
  if (!answer.error.empty()) return {.error = answer.error};
  pugi::xml_document document;
  document.load_buffer(answer.body.data(), answer.body.size());
  const std::string code = document.child("Error").child_value("Code");
  return {.error = Format("status {0}", answer.status) + (code.empty() ? "" : ": " + code)};
}

StorageResult ReadPut(const HttpState& answer) {
  const std::string* version = answer.headers.Find("x-amz-version-id");
  return {.versionId = version ? *version : ""};
}

StorageResult ReadGet(const HttpState& answer) {
  return {.content = answer.body};
}

StorageResult ReadVersions(const HttpState& answer) {
  pugi::xml_document document;
  const bool parsed = document.load_buffer(answer.body.data(), answer.body.size());
  const pugi::xml_node listing = document.child("ListVersionsResult");
  if (!parsed || !listing) return {.error = "the answer is not a list of versions"};
  StorageResult result;
  for (const pugi::xml_node version : listing.children("Version")) {
    result.versions.push_back(
        {version.child_value("Key"), version.child_value("VersionId"), version.child("IsLatest").text().as_bool()});
  }
  return result;
}

}  // namespace

S3Storage::S3Storage(std::shared_ptr<CurlHttpClient> http, std::string url)
    : http_(std::move(http)), url_(std::move(url)) {
  while (url_.ends_with('/')) url_.pop_back();
}

void S3Storage::Put(const std::string& bucket, const std::string& key, std::string content, Callback done) {
  Start({.method = "PUT",
         .url = Address(bucket, key),
         .headers = {{"x-amz-acl", "private"}},
         .body = std::move(content),
         .maxAnswerBytes = kMaxStatusBytes},
        ReadPut, std::move(done));
}

void S3Storage::Get(const std::string& bucket, const std::string& key, const std::string& versionId, Callback done) {
  const std::string query = versionId.empty() ? "" : "?versionId=" + Urls::Escape(versionId);
  Start({.url = Address(bucket, key) + query, .maxAnswerBytes = kMaxObjectBytes}, ReadGet, std::move(done));
}

void S3Storage::ListVersions(const std::string& bucket, const std::string& prefix, int maxKeys, Callback done) {
  // libcurl signs the query as it is written, so it must be in canonical form: sorted, with "=" after every name.
  const std::string query = Format("?max-keys={0}&prefix={1}&versions=", maxKeys, Urls::Escape(prefix));
  Start({.url = Address(bucket, "") + query, .maxAnswerBytes = kMaxListingBytes}, ReadVersions, std::move(done));
}

void S3Storage::Pump() {
  // A callback may start another operation, so the list is set aside while it is walked.
  for (Operation& operation : std::exchange(operations_, {})) {
    const HttpState& answer = operation.transfer->Poll();
    if (!answer.done) {
      operations_.push_back(std::move(operation));
    } else if (operation.done) {
      Finish(operation, answer);
    }
  }
}

// An answer that cannot be read ends in an error, so that nothing waits for the operation. The callback is called
// once whatever it does, and the other operations go on.
void S3Storage::Finish(const Operation& operation, const HttpState& answer) {
  StorageResult result;
  try {
    result = answer.status / 100 == 2 ? operation.read(answer) : ReadFailure(answer);
  } catch (const std::exception& error) {
    result = {.error = error.what()};
  }
  try {
    operation.done(result);
  } catch (const FatalError&) {
    throw;
  } catch (const std::exception& error) {
    WriteLog(LogLevel::Exception, Format("The callback of a storage operation failed: {0}", error.what()));
  }
}

std::string S3Storage::Address(const std::string& bucket, const std::string& key) const {
  return url_ + "/" + Urls::Escape(bucket) + "/" + Urls::Escape(key, "/");
}

void S3Storage::Start(HttpRequest request, Reader read, Callback done) {
  if (credentials_.region.empty()) credentials_.region = kDefaultRegion;
  request.headers["x-amz-content-sha256"] = Sha256(request.body);
  operations_.push_back({http_->SendSigned(std::move(request), credentials_), read, std::move(done)});
}

}  // namespace fm
