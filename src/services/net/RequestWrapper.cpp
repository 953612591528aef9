/*
 * Carries one HTTP transfer from its set-up to its single outcome. A factory stores the callbacks
 * that fit the mode, Start hands the request to the platform's client, Process is polled until it
 * answers true, and Finish then picks success or failure. Finish needs an earlier Start and may
 * run only once, since it takes the transfer away. A callback that throws inside Guarded leaves
 * its text in fault_, which Finish checks first.
 */
#include "services/net/RequestWrapper.h"

#include <utility>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "framework/KEP.h"

namespace fm {
namespace {

constexpr KEPLogType kLog = KEPLogType::MgrDownload;

// Looked up by the enum's value, so the names must keep the order of Mode: Download is 1 and gives
// the second entry.
const char* NameOf(RequestWrapper::Mode mode) {
  constexpr const char* kNames[] = {"Upload", "Download", "APICall"};
  return kNames[static_cast<int>(mode)];
}

}  // namespace

RequestWrapper RequestWrapper::CallAPI(HttpRequest www, float timeout, OnContent onSuccess, Action onFailure) {
  RequestWrapper request(std::move(www), Mode::APICall, timeout, std::move(onFailure));
  request.onAPIReceive = std::move(onSuccess);
  return request;
}

RequestWrapper RequestWrapper::Download(HttpRequest www, float timeout, OnContent onSuccess, OnProgress onProgress,
                                        Action onFailure) {
  RequestWrapper request(std::move(www), Mode::Download, timeout, std::move(onFailure));
  request.onDownloadFinish = std::move(onSuccess);
  request.onProgress = std::move(onProgress);
  return request;
}

RequestWrapper RequestWrapper::Upload(HttpRequest www, float timeout, Action onSuccess, OnProgress onProgress,
                                      Action onFailure) {
  RequestWrapper request(std::move(www), Mode::Upload, timeout, std::move(onFailure));
  request.onUploadFinish = std::move(onSuccess);
  request.onProgress = std::move(onProgress);
  return request;
}

RequestWrapper::RequestWrapper(HttpRequest www, Mode mode, float timeout, Action onFailure)
    : www(std::move(www)),
      mode(mode),
      onFailure(std::move(onFailure)),
      timeout(timeout),
      name_(Format("{0} to URL : {1}", NameOf(mode), WithoutLogin(this->www.url))) {}

std::string RequestWrapper::WithoutLogin(std::string url) {
  const std::size_t slashes = url.find("//");
  const std::size_t host = slashes == url.npos ? 0 : slashes + 2;
  // Looks for the last @ before the path, query or fragment. In "//u:p@h/x@y" the host part starts
  // at 2 and the slash is at 7, so the @ at 5 is found and four characters go, leaving "//h/x@y".
  const std::size_t at = url.rfind('@', url.find_first_of("/?#", host));
  if (at != url.npos && at >= host) url.erase(host, at + 1 - host);
  return url;
}

void RequestWrapper::Start() {
  KEP::Log(kLog, "Starting Request {0}", name_);
  // Copied out first, because the next line moves www away and Finish still needs the bound.
  maxAnswerBytes_ = www.maxAnswerBytes;
  transfer_ = Engine::Get().GetPlatform().http->Send(std::move(www));
  startTime = Engine::Get().Time();
}

bool RequestWrapper::Process() {
  const HttpState& state = transfer_->Poll();
  // A throwing progress callback ends the request at once, even in mid-transfer.
  if (onProgress &&
      !Guarded([&] { onProgress(mode == Mode::Upload ? state.uploadProgress : state.downloadProgress); })) {
    return true;
  }
  return state.done || Engine::Get().Time() - startTime >= timeout;
}

void RequestWrapper::Finish() {
  // The local owner keeps the transfer alive while state is in use, and releases it on every way
  // out, an exception included.
  const std::unique_ptr<HttpTransfer> transfer = std::move(transfer_);
  const HttpState& state = transfer->Poll();
  // Tested first, because a throwing progress callback can stop an unfinished transfer, which
  // would otherwise be logged as a time-out.
  if (!fault_.empty()) {
    KEP::Log(kLog, "{0}, Failed due to {1}", name_, fault_);
  } else if (!state.error.empty()) {
    KEP::Log(kLog, "{0}, Failed due to {1}", name_, state.error);
  } else if (!state.done) {
    KEP::Log(kLog, "{0} Failed, due to timeout", NameOf(mode));
  } else if (maxAnswerBytes_ && state.body.size() > *maxAnswerBytes_) {
    // A client that does not keep to the bound itself.
    KEP::Log(kLog, "{0}, Failed due to an answer of more than {1} bytes", name_, *maxAnswerBytes_);
  } else if (!IsSuccessStatus(state.status)) {
    KEP::Log(kLog, "{0} Failed, due to error on server", NameOf(mode));
  } else {
    Guarded([&] { Succeed(state); });
    return;
  }
  // Runs outside Guarded, so its exception reaches the caller.
  if (onFailure) onFailure();
}

bool RequestWrapper::Guarded(const std::function<void()>& callback) {
  try {
    callback();
    return true;
  } catch (const FatalError&) {
    throw;
  } catch (const std::exception& error) {
    fault_ = error.what();
  } catch (...) {
    fault_ = "an exception of an unknown kind";
  }
  WriteLog(LogLevel::Exception, Format("The callback of {0} failed: {1}", name_, fault_));
  return false;
}

bool RequestWrapper::IsSuccessStatus(int status) const {
  // An API call is stricter than a file transfer: 204 fails here but passes below.
  if (mode == Mode::APICall) return status == 200 || status == 202;
  return status >= 200 && status < 300;
}

void RequestWrapper::Succeed(const HttpState& state) const {
  switch (mode) {
    case Mode::APICall:
      KEP::Log(kLog, "{0} Success, API Result :{1}", name_, state.body);
      if (onAPIReceive) onAPIReceive(state.body);
      break;
    case Mode::Download:
      KEP::Log(kLog, "{0} Success, Downloaded Byte :{1} ", name_, state.body.size());
      if (onDownloadFinish) onDownloadFinish(state.body);
      break;
    case Mode::Upload:
      KEP::Log(kLog, "{0} Success, Uploaded Byte :{1} ", name_, state.uploadedBytes);
      if (onUploadFinish) onUploadFinish();
      break;
  }
}

}  // namespace fm
