/*
 * Wraps httplib in a server whose replies a test decides, including late, broken and absent ones.
 * The constructor makes a certificate unless the server is plain, binds a port, and listens on its
 * own thread. Each request goes through Translate and Record to the test's handler, and Serve then
 * carries out the delivery that the response asks for. A promise kept by the destructor releases
 * requests still waiting, so that the threads can end.
 */
#include "desktop/support/LoopbackServer.h"

#include <httplib.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <future>

#include "desktop/Owned.h"
#include "engine/text/Strings.h"
#include "support/TestEngine.h"

namespace fm {
namespace {

using namespace std::chrono_literals;
using Key = Owned<EVP_PKEY, EVP_PKEY_free>;
using Certificate = Owned<X509, X509_free>;

Certificate SelfSigned(EVP_PKEY& key, const char* hostName) {
  Certificate certificate(X509_new());
  X509* raw = certificate.get();
  X509_set_version(raw, X509_VERSION_3);
  ASN1_INTEGER_set(X509_get_serialNumber(raw), 1);
  // Valid from an hour ago until a day from now.
  X509_gmtime_adj(X509_getm_notBefore(raw), -3600);
  X509_gmtime_adj(X509_getm_notAfter(raw), 24 * 3600);
  X509_set_pubkey(raw, &key);
  X509_NAME* name = X509_get_subject_name(raw);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("Loopback"), -1, -1, 0);
  X509_set_issuer_name(raw, name);
  const Owned<X509_EXTENSION, X509_EXTENSION_free> host(
      X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, hostName));
  X509_add_ext(raw, host.get(), -1);
  // Comes last, because the signature covers all that was set above.
  X509_sign(raw, &key, EVP_sha256());
  return certificate;
}

std::unique_ptr<httplib::Server> MakeServer(LoopbackServer::Security security, const std::string& caFile) {
  // A plain server writes no certificate, so the path that CaFile answers leads to nothing.
  if (security == LoopbackServer::Security::Plain) return std::make_unique<httplib::Server>();
  const Key key(EVP_EC_gen("P-256"));
  const Certificate certificate =
      SelfSigned(*key, security == LoopbackServer::Security::Tls ? "IP:127.0.0.1" : "DNS:elsewhere.invalid");
  // The BIO is freed at the end of this statement, which closes the file before a client can ask
  // for it.
  PEM_write_bio_X509(Owned<BIO, BIO_free>(BIO_new_file(caFile.c_str(), "w")).get(), certificate.get());
  return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

LoopbackServer::Request Translate(const httplib::Request& source) {
  LoopbackServer::Request request{.method = source.method, .target = source.target, .body = source.body};
  for (const auto& [name, value] : source.headers) request.headers[Strings::ToLower(name)] = value;
  for (const auto& [name, file] : source.files) request.files.push_back({name, file.filename, file.content});
  return request;
}

}  // namespace

struct LoopbackServer::State {
  Response Record(const Request& request) {
    // Held while the handler runs, which keeps handlers to one at a time. A handler must not call
    // Requests, which takes the same mutex.
    const std::lock_guard lock(mutex);
    requests.push_back(request);
    return handler(request);
  }

  void Serve(const httplib::Request& request, httplib::Response& answer) {
    const Response response = Record(Translate(request));
    // Waits happen after Record has let go of the lock, so other requests go on. This one resumes
    // when the destructor keeps the promise.
    if (response.delivery == Delivery::Silent) stopped.wait();
    if (response.delay.count() > 0) stopped.wait_for(response.delay);
    answer.status = response.status;
    for (const auto& [name, value] : response.headers) answer.set_header(name, value);
    if (response.delivery == Delivery::Whole) {
      answer.body = response.body;
      return;
    }
    // Promises one byte more than the body has, so even an empty body falls short. For "the save",
    // 9 bytes are announced and 4 sent; returning false then drops the connection. The body is
    // copied because this runs after Serve has returned.
    answer.set_content_provider(response.body.size() + 1, "text/plain",
                                [body = response.body](std::size_t, std::size_t, httplib::DataSink& sink) {
                                  sink.write(body.data(), body.size() / 2);
                                  return false;
                                });
  }

  Handler handler;
  TempFolder folder;
  // Needs `folder` above it, as `stopped` needs `stop`: members are initialised in the order they
  // stand.
  std::string caFile = folder.Path() + "/ca.pem";
  std::string url;
  std::mutex mutex;
  std::vector<Request> requests;
  std::promise<void> stop;
  std::shared_future<void> stopped = stop.get_future();
  std::unique_ptr<httplib::Server> server;
  std::thread listener;
};

std::string LoopbackServer::Request::Header(const std::string& name) const {
  // Looks the name up as given, so pass it in lower case. A missing header and an empty one both
  // give "".
  const std::string* value = headers.Find(name);
  return value ? *value : "";
}

LoopbackServer::LoopbackServer(Handler handler, Security security) : state_(std::make_unique<State>()) {
  state_->handler = std::move(handler);
  state_->server = MakeServer(security, state_->caFile);
  httplib::Server& server = *state_->server;
  const httplib::Server::Handler serve = std::bind_front(&State::Serve, state_.get());
  server.Get(".*", serve).Post(".*", serve).Put(".*", serve).Delete(".*", serve);
  // An idle connection would hold up the destructor.
  server.set_keep_alive_max_count(1);
  // Binding here, before the thread starts, makes the port known in time for the URL.
  const int port = server.bind_to_any_port("127.0.0.1");
  state_->url = (security == Security::Plain ? "http" : "https") + ("://127.0.0.1:" + std::to_string(port));
  state_->listener = std::thread([&server] { server.listen_after_bind(); });
  // Makes sure that the destructor's stop meets a server that is running, even if a test ends at
  // once.
  if (!PollUntil([&] { return server.is_running(); })) Panic("the loopback server did not start");
}

LoopbackServer::~LoopbackServer() {
  // Silent and delayed requests must be let go first, or the listener could not finish and the
  // join would hang.
  state_->stop.set_value();
  state_->server->stop();
  state_->listener.join();
}

const std::string& LoopbackServer::Url() const {
  return state_->url;
}

const std::string& LoopbackServer::CaFile() const {
  return state_->caFile;
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests() const {
  const std::lock_guard lock(state_->mutex);
  return state_->requests;
}

bool PollUntil(const std::function<bool()>& step) {
  const auto deadline = std::chrono::steady_clock::now() + 30s;
  while (!step()) {
    // Checked after a step has failed, so the step runs at least once; a step that itself blocks
    // can overrun the limit.
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(1ms);
  }
  return true;
}

}  // namespace fm
