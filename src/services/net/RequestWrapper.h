// One HTTP transfer and the callbacks that wait for it. However the transfer ends, exactly one of its success and
// failure callbacks is called, once. An answer larger than the request's bound, or a progress callback that throws,
// ends in failure, so that nothing waits for ever; a success callback that throws has had its answer, and its
// exception is logged.
#pragma once

#include "engine/core/Base.h"
#include "engine/platform/HttpClient.h"

namespace fm {

class RequestWrapper {
 public:
  enum class Mode { Upload, Download, APICall };
  using OnContent = std::function<void(const std::string& content)>;
  // From 0 to 1.
  using OnProgress = std::function<void(float progress)>;

  // Time-outs are seconds of game time. Any callback may be empty.
  static RequestWrapper CallAPI(HttpRequest www, float timeout, OnContent onSuccess, Action onFailure);
  static RequestWrapper Download(HttpRequest www, float timeout, OnContent onSuccess, OnProgress onProgress,
                                 Action onFailure);
  static RequestWrapper Upload(HttpRequest www, float timeout, Action onSuccess, OnProgress onProgress,
                               Action onFailure);

  RequestWrapper(HttpRequest www, Mode mode, float timeout, Action onFailure);

  // For the log: the URL without any "user:password@".
  static std::string WithoutLogin(std::string url);
  const std::string& Name() const { return name_; }

  void Start();
  // Reports progress, and answers whether the transfer has ended or run out of time.
  bool Process();
  void Finish();

 private:
  bool IsSuccessStatus(int status) const;
  void Succeed(const HttpState& state) const;
  // False when the callback threw, whose exception is logged and kept in fault_.
  bool Guarded(const std::function<void()>& callback);

  HttpRequest www;
  Mode mode;
  Action onFailure;
  float timeout;
  double startTime = 0;
  OnContent onAPIReceive;
  Action onUploadFinish;
  OnContent onDownloadFinish;
  OnProgress onProgress;
  std::string name_;
  std::optional<std::size_t> maxAnswerBytes_;
  std::string fault_;
  std::unique_ptr<HttpTransfer> transfer_;
};

}  // namespace fm
