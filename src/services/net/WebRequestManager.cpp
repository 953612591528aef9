/*
 * Queues HTTP requests and polls them to their end. The public calls turn their arguments into a
 * RequestWrapper, which QueueRequest starts, stores and leaves to the one running ProcessRequest
 * routine. Poll takes an ended request out of the list before its final callbacks run. The
 * isProcessing flag is what keeps a second routine from starting.
 */
#include "services/net/WebRequestManager.h"

#include "engine/core/Log.h"
#include "framework/KEP.h"

namespace fm {
namespace {
// Seconds between two passes. A time-out is noticed only in a pass, so a request may outlast its
// limit by about one period.
constexpr float kPollPeriod = 0.1f;
}

WebRequestManager* KEP::Web() {
  return &WebRequestManager::Instance();
}

void WebRequestManager::GetAPIContent(std::string url, std::string postData, TextMap headers, float timeout,
                                      RequestWrapper::OnContent onSuccess, Action onFailure,
                                      std::optional<std::size_t> maxAnswerBytes) {
  // The test for an empty body comes before the move into .body, since the initializers run in the
  // order written.
  HttpRequest www{.method = postData.empty() ? "GET" : "POST",
                  .url = std::move(url),
                  .headers = std::move(headers),
                  .body = std::move(postData),
                  .maxAnswerBytes = maxAnswerBytes};
  QueueRequest(RequestWrapper::CallAPI(std::move(www), timeout, std::move(onSuccess), std::move(onFailure)));
}

void WebRequestManager::DownloadFile(std::string url, float timeout, RequestWrapper::OnContent onSuccess,
                                     RequestWrapper::OnProgress onProgress, Action onFailure) {
  QueueRequest(RequestWrapper::Download({.url = std::move(url)}, timeout, std::move(onSuccess), std::move(onProgress),
                                        std::move(onFailure)));
}

void WebRequestManager::UploadFile(std::string url, std::string fieldName, std::string fileData, std::string fileName,
                                   float timeout, Action onSuccess, RequestWrapper::OnProgress onProgress,
                                   Action onFailure) {
  HttpRequest www{.method = "POST",
                  .url = std::move(url),
                  .body = std::move(fileData),
                  .formFile = HttpRequest::FormFile{std::move(fieldName), std::move(fileName)}};
  QueueRequest(RequestWrapper::Upload(std::move(www), timeout, std::move(onSuccess), std::move(onProgress),
                                      std::move(onFailure)));
}

void WebRequestManager::QueueRequest(RequestWrapper request) {
  request.Start();
  requests.push_back(std::make_unique<RequestWrapper>(std::move(request)));
  if (isProcessing) return;
  // Set before the routine starts: its first pass runs inside StartRoutine, and a callback there
  // that queues a request would otherwise start a second routine.
  isProcessing = true;
  StartRoutine(ProcessRequest());
}

Routine WebRequestManager::ProcessRequest() {
  while (!requests.empty()) {
    // Newest first. What a callback queues lands behind the walk, and waits for the next pass.
    for (std::size_t index = requests.size(); index-- > 0;) Poll(index);
    co_await WaitSeconds{kPollPeriod};
  }
  // Nothing suspends between finding the list empty and this line, so a request queued later
  // starts a new routine.
  isProcessing = false;
}

void WebRequestManager::Poll(std::size_t index) {
  // The list is indexed afresh after Process, because a progress callback may have queued a
  // request and moved the vector's storage.
  if (!requests[index]->Process()) return;
  const std::unique_ptr<RequestWrapper> request = std::move(requests[index]);
  // Only entries behind index shift, and the backward walk has passed them: of three requests,
  // erasing 1 moves 2 to 1, and the walk goes on at 0.
  requests.erase(requests.begin() + static_cast<std::ptrdiff_t>(index));
  // Finish has already logged a success or progress callback's exception; this one is the failure callback's.
  try {
    request->Finish();
  } catch (const FatalError&) {
    throw;
  } catch (const std::exception& error) {
    WriteLog(LogLevel::Exception, Format("The failure callback of {0} failed: {1}", request->Name(), error.what()));
  }
}

}  // namespace fm
