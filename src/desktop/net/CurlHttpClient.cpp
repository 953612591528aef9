/*
 * Sends HTTP requests through one libcurl multi handle, without a thread of its own: transfers
 * move only while someone polls one or pumps the client, and libcurl's callbacks run inside that
 * call. A transfer checks its request, configures an easy handle and registers with the shared
 * session. The session's pump drives all running transfers and hands each its result. Transfers
 * share ownership of the session, so they may outlive the client.
 */
#include "desktop/net/CurlHttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <map>

#include "desktop/Owned.h"
#include "desktop/net/Urls.h"
#include "engine/core/Files.h"
#include "engine/platform/ObjectStorage.h"
#include "engine/text/Format.h"
#include "engine/text/Strings.h"

namespace fm {
namespace {

constexpr long kMaxRedirects = 5;

bool BreaksLine(std::string_view text) {
  // The length is given because the NUL would otherwise end the literal and not be searched for.
  return text.find_first_of(std::string_view("\r\n\0", 3)) != text.npos;
}

// Empty when the request may be sent.
std::string Refusal(const HttpRequest& request, const HttpOptions& options, const Files::BoundedRead& certificates) {
  if (!Urls::IsAllowed(request.url)) return "the address is neither https nor http to this machine";
  // Plain http to this machine needs no certificates, so an unreadable file does not stop it.
  if (!options.caFile.empty() && !certificates && Strings::ToLower(request.url).starts_with("https:")) {
    return "the certificates' file " + options.caFile + " " + certificates.Reason();
  }
  const bool broken = std::ranges::any_of(
      request.headers, [](const auto& header) { return BreaksLine(header.first) || BreaksLine(header.second); });
  return broken || BreaksLine(request.method) ? "a header holds a line break" : "";
}

float Fraction(curl_off_t done, curl_off_t total) {
  // An unknown total arrives as 0 and gives 0 rather than a division by zero.
  return total > 0 ? std::min(1.0f, static_cast<float>(done) / static_cast<float>(total)) : 0;
}

struct CurlLibrary {
  CurlLibrary() { curl_global_init(CURL_GLOBAL_DEFAULT); }
  ~CurlLibrary() { curl_global_cleanup(); }
};

}  // namespace

class CurlHttpClient::Session {
 public:
  explicit Session(const std::string& caFile)
      : certificates_(caFile.empty() ? Files::BoundedRead() : Files::ReadWithin(caFile, HttpOptions::kMaxCaFileBytes)) {
  }

  // Empty, and faulted, when the file could not be taken; what a transfer points libcurl at lives as long as it.
  const Files::BoundedRead& Certificates() const { return certificates_; }
  bool Add(CURL* easy, Transfer& transfer) {
    if (curl_multi_add_handle(multi_.get(), easy) != CURLM_OK) return false;
    // Entered only after libcurl has accepted the handle, so `Remove` does nothing for a transfer
    // that was refused or failed to start.
    running_[easy] = &transfer;
    return true;
  }
  void Remove(CURL* easy) {
    // This may be called twice for one handle, by `Pump` at the end and by the transfer's
    // destructor. The second call finds no entry and leaves libcurl alone.
    if (running_.erase(easy)) curl_multi_remove_handle(multi_.get(), easy);
  }
  bool Busy() const { return !running_.empty(); }
  void Pump();

 private:
  // Destruction runs backwards through these: the multi handle goes before libcurl's global
  // cleanup, and the certificates' bytes go last.
  const Files::BoundedRead certificates_;
  CurlLibrary library_;
  Owned<CURLM, curl_multi_cleanup> multi_{curl_multi_init()};
  // The pointers do not own. Each transfer takes itself out in its destructor, so none is left
  // dangling.
  std::map<CURL*, Transfer*> running_;
};

class CurlHttpClient::Transfer final : public HttpTransfer {
 public:
  Transfer(std::shared_ptr<Session> session, HttpRequest request, const HttpOptions& options,
           const StorageCredentials* credentials)
      : session_(std::move(session)),
        request_(std::move(request)),
        maxAnswerBytes_(std::min(request_.maxAnswerBytes.value_or(options.maxAnswerBytes), options.maxAnswerBytes)) {
    if (std::string refusal = Refusal(request_, options, session_->Certificates()); !refusal.empty()) {
      Fail(std::move(refusal));
      return;
    }
    SetConnection(options);
    SetHeaders();
    SetBody();
    SetCallbacks();
    if (credentials) Sign(*credentials);
    if (!session_->Add(easy_.get(), *this)) Fail("the transfer could not be started");
  }
  ~Transfer() override { session_->Remove(easy_.get()); }

  const HttpState& Poll() override {
    // This moves every transfer of the session, not just this one.
    if (!state_.done) session_->Pump();
    return state_;
  }

  void Finish(CURLcode result) {
    // Tested first, because a callback that stops the transfer also makes libcurl report a write
    // error, which would hide the real reason.
    if (tooLarge_) return Fail(Format("the answer is larger than {0} bytes", maxAnswerBytes_));
    if (result != CURLE_OK) return Fail(errorText_[0] ? errorText_ : curl_easy_strerror(result));
    long status = 0;
    curl_easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &status);
    // -1 selects the last request, so after a redirect these are the final answer's headers. Names
    // are stored in lower case, and of a repeated name the last value stays.
    for (curl_header* header = nullptr; (header = curl_easy_nextheader(easy_.get(), CURLH_HEADER, -1, header));) {
      state_.headers[Strings::ToLower(header->name)] = header->value;
    }
    state_.status = static_cast<int>(status);
    // An answer without a stated length leaves its progress at 0, so both are set to 1 here.
    state_.uploadProgress = state_.downloadProgress = 1;
    state_.done = true;
  }

 private:
  template <class T>
  void Set(CURLoption option, T value) {
    // libcurl reads this argument by the option's type, with no conversion, so numbers must be
    // passed as long or curl_off_t and not as int.
    curl_easy_setopt(easy_.get(), option, value);
  }

  void Fail(std::string error) {
    // A partial body is dropped, so a failed transfer shows no content.
    state_.body.clear();
    state_.error = std::move(error);
    state_.done = true;
  }

  void SetConnection(const HttpOptions& options) {
    Set(CURLOPT_URL, request_.url.c_str());
    Set(CURLOPT_PROTOCOLS_STR, "http,https");
    Set(CURLOPT_CONNECTTIMEOUT, long{options.silenceSeconds});
    // Together with the next option, this ends a transfer that stays below one byte a second for
    // `silenceSeconds`. A long transfer that keeps moving has no time limit here.
    Set(CURLOPT_LOW_SPEED_LIMIT, 1L);
    Set(CURLOPT_LOW_SPEED_TIME, long{options.silenceSeconds});
    // Otherwise aborting a transfer waits for its name lookup.
    Set(CURLOPT_QUICK_EXIT, 1L);
    // An empty proxy also overrides the one named in the environment.
    if (Urls::IsLoopback(request_.url)) Set(CURLOPT_PROXY, "");
    // A request on a kept connection that dies unanswered is sent again on another, though the server may have
    // acted on it. A POST is never sent twice, so it has a connection of its own.
    if (request_.method == "POST") {
      Set(CURLOPT_FRESH_CONNECT, 1L);
      Set(CURLOPT_FORBID_REUSE, 1L);
    }
    if (!options.caFile.empty()) {
      // The session holds the bytes. Empty, they fail the handshake of a redirect to https: nothing is trusted.
      const std::string& certificates = session_->Certificates().text;
      curl_blob blob{const_cast<char*>(certificates.data()), certificates.size(), CURL_BLOB_NOCOPY};
      Set(CURLOPT_CAINFO_BLOB, &blob);
      // These two drop libcurl's default certificate locations, so that the given file replaces
      // them instead of adding to them.
      Set(CURLOPT_CAINFO, static_cast<const char*>(nullptr));
      Set(CURLOPT_CAPATH, static_cast<const char*>(nullptr));
    }
    // A request with headers or a body is not redirected, so these go to no other address; its
    // caller receives the 3xx answer itself.
    if (request_.method == "GET" && request_.headers.empty() && !HasBody()) {
      Set(CURLOPT_FOLLOWLOCATION, 1L);
      Set(CURLOPT_MAXREDIRS, kMaxRedirects);
      Set(CURLOPT_REDIR_PROTOCOLS_STR, "https");
    }
  }

  bool HasBody() const {
    // POST and PUT count even when empty, so that they are sent with a length of 0.
    return request_.formFile || !request_.body.empty() || request_.method == "POST" || request_.method == "PUT";
  }

  void AddHeader(const std::string& line) {
    curl_slist* list = curl_slist_append(headers_.get(), line.c_str());
    // Appending returns a new head only for the first line. Resetting to the same head later would
    // free the list in use.
    if (!headers_) headers_.reset(list);
  }

  void SetHeaders() {
    // For a form, libcurl writes the content type itself, with the boundary between the parts, so
    // no default may be added.
    bool typed = request_.formFile.has_value();
    for (const auto& [name, value] : request_.headers) {
      typed = typed || Strings::ToLower(name) == "content-type";
      // "name;" is how libcurl is told to send an empty value.
      AddHeader(value.empty() ? name + ";" : name + ": " + value);
    }
    if (HasBody() && !typed) AddHeader("Content-Type: application/octet-stream");
    Set(CURLOPT_HTTPHEADER, headers_.get());
  }

  void SetBody() {
    if (request_.formFile) {
      form_.reset(curl_mime_init(easy_.get()));
      curl_mimepart* field = curl_mime_addpart(form_.get());
      curl_mime_name(field, request_.formFile->fieldName.c_str());
      curl_mime_filename(field, request_.formFile->fileName.c_str());
      // The mime part copies the data, whereas the plain body below is only pointed to and must
      // stay unchanged in `request_` while the transfer runs.
      curl_mime_data(field, request_.body.data(), request_.body.size());
      Set(CURLOPT_MIMEPOST, form_.get());
    } else if (HasBody()) {
      // With the size stated, a body may contain NUL bytes.
      Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.body.size()));
      Set(CURLOPT_POSTFIELDS, request_.body.data());
    }
    // Without this, libcurl would wait for the body that a HEAD answer announces but does not
    // bring.
    if (request_.method == "HEAD") Set(CURLOPT_NOBODY, 1L);
    // Setting a body makes the request a POST, so the method's own name is put in its place, as
    // for PUT.
    Set(CURLOPT_CUSTOMREQUEST, request_.method.c_str());
  }

  void Sign(const StorageCredentials& credentials) {
    // A region of "eu-west-1" gives "aws:amz:eu-west-1:s3". The temporary string is enough, since
    // libcurl copies string options.
    Set(CURLOPT_AWS_SIGV4, ("aws:amz:" + credentials.region + ":s3").c_str());
    Set(CURLOPT_USERNAME, credentials.accessKey.c_str());
    Set(CURLOPT_PASSWORD, credentials.secretKey.c_str());
    // Dots in an object's key are letters of its name.
    Set(CURLOPT_PATH_AS_IS, 1L);
  }

  void SetCallbacks() {
    Set(CURLOPT_ERRORBUFFER, errorText_);
    Set(CURLOPT_HEADERFUNCTION, &Transfer::OnHeader);
    // libcurl keeps this address and that of `state_`, so a transfer must not be moved once it is
    // set up.
    Set(CURLOPT_HEADERDATA, this);
    Set(CURLOPT_WRITEFUNCTION, &Transfer::OnData);
    Set(CURLOPT_WRITEDATA, this);
    Set(CURLOPT_XFERINFOFUNCTION, &Transfer::OnProgress);
    Set(CURLOPT_XFERINFODATA, &state_);
    // Progress is off by default, and the callback would not be called without this.
    Set(CURLOPT_NOPROGRESS, 0L);
  }

  // An answer that says that it is longer than the bound is refused before a byte of its body comes, and one within it
  // is made room for at once.
  static std::size_t OnHeader(char* data, std::size_t, std::size_t size, void* context) {
    Transfer& self = *static_cast<Transfer*>(context);
    constexpr std::string_view kLength = "content-length:";
    const std::string_view line(data, size);
    // The length in a HEAD answer describes a body that is not sent, so it is not held against the
    // bound.
    if (self.request_.method == "HEAD" || line.size() <= kLength.size() ||
        Strings::ToLower(line.substr(0, kLength.size())) != kLength) {
      return size;
    }
    const std::optional<std::int64_t> length = Strings::ParseInt64(Strings::Trim(line.substr(kLength.size())));
    // With no usable length, the bound is left to `OnData`.
    if (!length || *length < 0) return size;
    self.tooLarge_ = static_cast<std::uint64_t>(*length) > self.maxAnswerBytes_;
    // Returning anything but `size` makes libcurl stop the transfer.
    if (self.tooLarge_) return 0;
    self.state_.body.reserve(static_cast<std::size_t>(*length));
    return size;
  }

  static std::size_t OnData(char* data, std::size_t, std::size_t size, void* context) {
    Transfer& self = *static_cast<Transfer*>(context);
    // Checked before appending, so the body does not exceed the bound even when no length was
    // stated. With 900 of 1000 bytes held, 100 more are taken and 101 stop the transfer.
    self.tooLarge_ = self.state_.body.size() + size > self.maxAnswerBytes_;
    if (self.tooLarge_) return 0;
    self.state_.body.append(data, size);
    return size;
  }

  static int OnProgress(void* context, curl_off_t toReceive, curl_off_t received, curl_off_t toSend, curl_off_t sent) {
    HttpState& state = *static_cast<HttpState*>(context);
    state.downloadProgress = Fraction(received, toReceive);
    state.uploadProgress = Fraction(sent, toSend);
    state.uploadedBytes = static_cast<std::uint64_t>(sent);
    return 0;
  }

  std::shared_ptr<Session> session_;
  HttpRequest request_;
  HttpState state_;
  std::size_t maxAnswerBytes_;
  bool tooLarge_ = false;
  char errorText_[CURL_ERROR_SIZE] = {};
  Owned<curl_slist, curl_slist_free_all> headers_;
  Owned<curl_mime, curl_mime_free> form_;
  // Last, so that it goes before everything it points to.
  Owned<CURL, curl_easy_cleanup> easy_{curl_easy_init()};
};

void CurlHttpClient::Session::Pump() {
  if (!Busy()) return;
  int count = 0;
  curl_multi_perform(multi_.get(), &count);
  while (const CURLMsg* message = curl_multi_info_read(multi_.get(), &count)) {
    // The message is valid only until its handle is removed, so the result is passed on first.
    running_.at(message->easy_handle)->Finish(message->data.result);
    Remove(message->easy_handle);
  }
}

std::unique_ptr<HttpTransfer> CurlHttpClient::Send(HttpRequest request) {
  return Start(std::move(request), nullptr);
}

std::unique_ptr<HttpTransfer> CurlHttpClient::SendSigned(HttpRequest request, const StorageCredentials& credentials) {
  return Start(std::move(request), &credentials);
}

std::unique_ptr<HttpTransfer> CurlHttpClient::Start(HttpRequest request, const StorageCredentials* credentials) {
  // The session starts with the first request, which is when the certificates' file is read. Later
  // requests use the same bytes, even if the file has changed.
  if (!session_) session_ = std::make_shared<Session>(options_.caFile);
  return std::make_unique<Transfer>(session_, std::move(request), options_, credentials);
}

void CurlHttpClient::Pump() {
  if (session_) session_->Pump();
}

bool CurlHttpClient::Busy() const {
  return session_ && session_->Busy();
}

}  // namespace fm
