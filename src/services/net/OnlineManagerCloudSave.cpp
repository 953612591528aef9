/*
 * Keeps one stored object for each user and turns each storage operation into a record that waits
 * in a shared list. An operation first adds its record and gets a key, and the storage or backend
 * answer later uses that key to mark the record done. Update then takes the finished records off
 * the list and runs their callbacks, so no result is delivered until it is called. An upload has
 * two stages: the data is stored first, then its preview is sent with the version id that storage
 * gave.
 */
#include <algorithm>

#include "engine/platform/ObjectStorage.h"
#include "framework/KEP.h"
#include "services/net/BackendRecords.h"
#include "services/net/OnlineManager.h"

namespace fm {
namespace {

// The id ends the object's key, so anything that a path or a URL gives a meaning to could name another user's object.
bool IsPlainUserId(std::string_view id) {
  // Refuses whole ids that mean a directory, but lets dots inside an id pass: ".." fails and "a.b"
  // is accepted.
  if (id.empty() || id == "." || id == ".." || id.find_first_of("/\\?#%") != id.npos) return false;
  // Taken as unsigned, since a signed char would make the bytes of non-ASCII letters negative and
  // refuse them as control characters.
  return std::ranges::none_of(id, [](unsigned char c) { return c < ' '; });
}

}  // namespace

std::string OnlineManager::GetS3Target(const std::string& prefix, const std::string& userId) {
  // With prefix "saves" and user "42" this gives "saves/live/42".
  return prefix + "/live/" + userId;
}

void OnlineManager::UploadCloudSave(std::string data, std::string preview, const std::string& userId,
                                    OnAWSRequestFinished callback) {
  const std::string key = StartAWSRequest(AWSRequestType::UploadCloudSave, std::move(callback));
  // An early failure is recorded like any other, so the callback still runs from Update and not
  // inside this call.
  if (!s3Client || !IsPlainUserId(userId)) return FinishAWSRequest(key, false);

  UpdateCloudSavePreviewRequest row;
  row.document_id = userId;
  row.data = std::move(preview);
  // The key travels with the row, so both stages finish the same record.
  row.SetKey(key);
  s3Client->Put(s3BucketName, GetS3Target(s3Endpoint, userId), std::move(data),
                [this, row](const StorageResult& result) mutable {
                  if (!result.error.empty()) return FinishAWSRequest(row.GetKey(), false);
                  // Storage calls this once, so a preview that cannot be sent ends the upload here.
                  try {
                    row.version_id = result.versionId;
                    SendPreview(row);
                  } catch (...) {
                    // Without this the record would never be marked done, and Update would keep it
                    // without calling back.
                    FinishAWSRequest(row.GetKey(), false);
                    throw;
                  }
                });
}

void OnlineManager::SendPreview(const UpdateCloudSavePreviewRequest& preview) {
  // The lambdas below copy the key, because the preview may be gone when the answer comes.
  const std::string& key = preview.GetKey();
  CallAPI(
      QuorvaneServiceType::UpdateCloudSavePreview, ToJson(preview),
      [this, key](const std::string& answer) { FinishAWSRequest(key, true, answer); },
      [this, key] { FinishAWSRequest(key, false); });
}

void OnlineManager::DownloadCloudSave(const std::string& userId, const std::string& versionId,
                                      OnAWSRequestFinished callback) {
  const std::string key = StartAWSRequest(AWSRequestType::DownloadCloudSave, std::move(callback));
  if (!s3Client || !IsPlainUserId(userId)) return FinishAWSRequest(key, false);

  s3Client->Get(s3BucketName, GetS3Target(s3Endpoint, userId), versionId, [this, key](const StorageResult& result) {
    if (!result.error.empty()) {
      KEP::Log(KEPLogType::MgrOnline, "CloudSave Download Failed. Exception:{0}", result.error);
      return FinishAWSRequest(key, false);
    }
    FinishAWSRequest(key, true, result.content);
    KEP::Log(KEPLogType::MgrOnline, "CloudSave Download Success:{0}", result.content);
  });
}

void OnlineManager::ListVersions(const std::string& userId, int maxKeys, OnAWSRequestFinished callback) {
  const std::string key = StartAWSRequest(AWSRequestType::ListCloudSaveVersions, std::move(callback));
  if (!s3Client || !IsPlainUserId(userId)) return FinishAWSRequest(key, false);

  const std::string target = GetS3Target(s3Endpoint, userId);
  s3Client->ListVersions(s3BucketName, target, maxKeys, [this, key, target](const StorageResult& result) {
    if (!result.error.empty()) return FinishAWSRequest(key, false);
    // Storage lists by prefix, which takes in every user whose id begins with this one.
    const auto latest = std::ranges::find_if(
        result.versions, [&](const ObjectVersion& version) { return version.key == target && version.isLatest; });
    // Having no version is a success with empty text, which sets it apart from a failed listing.
    FinishAWSRequest(key, true, latest == result.versions.end() ? "" : latest->versionId);
  });
}

std::string OnlineManager::StartAWSRequest(AWSRequestType type, OnAWSRequestFinished callback) {
  // Counts up before use, so the first key is "1", and a key is not reused when its record goes.
  const std::string key = ToText(++storageOperations_);
  awsOnlineRequests.push_back({.key = key, .type = type, .onAWSRequestFinished = std::move(callback)});
  return key;
}

void OnlineManager::FinishAWSRequest(const std::string& key, bool success, std::string data) {
  const auto request = std::ranges::find(awsOnlineRequests, key, &AWSOnlineRequest::key);
  // A key that Update has already taken off is ignored; a second finish before that replaces the
  // first result.
  if (request == awsOnlineRequests.end()) return;
  request->done = true;
  request->success = success;
  request->data = std::move(data);
}

void OnlineManager::Update() {
  // Taken off the list first: a callback may start the next operation.
  std::vector<AWSOnlineRequest> cleanUpRequests;
  std::ranges::copy_if(awsOnlineRequests, std::back_inserter(cleanUpRequests), &AWSOnlineRequest::done);
  std::erase_if(awsOnlineRequests, [](const AWSOnlineRequest& request) { return request.done; });
  // An operation started and finished inside a callback waits for the next Update, since this
  // batch is already fixed.
  for (const AWSOnlineRequest& request : cleanUpRequests) request.onAWSRequestFinished(request.success, request.data);
}

}  // namespace fm
