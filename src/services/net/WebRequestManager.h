// The HTTP request queue. Every transfer is sent at once, and one routine polls them all while any is in flight. The
// first poll runs inside the call that starts the routine, so a callback may run before that call has returned.
#pragma once

#include <vector>

#include "framework/Singleton.h"
#include "services/net/RequestWrapper.h"

namespace fm {

class WebRequestManager final : public PersistentSingletonBehaviour<WebRequestManager> {
 public:
  static constexpr const char* kTypeName = "KEPFramework.WebRequestManager";

  // Posts `postData` as it is; an empty one makes the request a GET. An answer of more than `maxAnswerBytes` fails.
  void GetAPIContent(std::string url, std::string postData, TextMap headers, float timeout,
                     RequestWrapper::OnContent onSuccess, Action onFailure,
                     std::optional<std::size_t> maxAnswerBytes = std::nullopt);
  void DownloadFile(std::string url, float timeout, RequestWrapper::OnContent onSuccess,
                    RequestWrapper::OnProgress onProgress, Action onFailure);
  void UploadFile(std::string url, std::string fieldName, std::string fileData, std::string fileName, float timeout,
                  Action onSuccess, RequestWrapper::OnProgress onProgress, Action onFailure);
  void QueueRequest(RequestWrapper request);

  bool IsProcessing() const { return isProcessing; }

 private:
  Routine ProcessRequest();
  void Poll(std::size_t index);

  // Held by pointer, because a callback may queue another request while its own is in use.
  std::vector<std::unique_ptr<RequestWrapper>> requests;
  bool isProcessing = false;
};

}  // namespace fm
