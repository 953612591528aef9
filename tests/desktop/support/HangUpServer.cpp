/*
 * Speaks just enough HTTP over raw sockets to answer a set number of requests and then close the
 * connection instead of replying. Listen accepts on one thread and gives each connection a thread
 * in Serve, which reads, records and answers until a request is past the limit. The limit counts
 * requests across all connections. The destructor raises `stopping`, which every wait notices
 * within about a tenth of a second, and joins the threads before the state goes.
 */
#include "desktop/support/HangUpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <mutex>
#include <thread>

#include "engine/text/Strings.h"
#include "support/TestEngine.h"

namespace fm {

struct HangUpServer::State {
  // Waits for a socket to be readable, a tenth of a second at a time, until the server stops.
  bool Readable(int socket) const {
    pollfd entry{.fd = socket, .events = POLLIN, .revents = 0};
    while (!stopping) {
      // A hang-up by the client counts as readable too; the recv that follows then returns 0.
      if (poll(&entry, 1, 100) > 0) return true;
    }
    return false;
  }

  // One request, head and body; empty when the client went away first.
  std::string Read(int socket) const {
    std::string text;
    // Stands for "not known yet": no text is that long, so reading goes on until the head is
    // complete.
    std::size_t wanted = std::string::npos;
    char buffer[4096];
    while (text.size() < wanted) {
      if (!Readable(socket)) return {};
      const ssize_t count = recv(socket, buffer, sizeof buffer, 0);
      if (count <= 0) return {};
      text.append(buffer, static_cast<std::size_t>(count));
      const std::size_t headEnd = text.find("\r\n\r\n");
      if (wanted == std::string::npos && headEnd != std::string::npos) {
        const std::string head = Strings::ToLower(text.substr(0, headEnd));
        const std::size_t length = head.find("content-length:");
        // The 4 is the blank line and the 15 the length of "content-length:". A head of 100 bytes
        // with a length of 20 makes 124 bytes wanted.
        wanted = headEnd + 4 + (length == std::string::npos ? 0 : std::strtoul(&head[length + 15], nullptr, 10));
      }
    }
    return text;
  }

  void Serve(int socket) {
    for (std::string request; !(request = Read(socket)).empty();) {
      bool answer = false;
      {
        const std::lock_guard lock(mutex);
        requests.push_back(request.substr(0, request.find(" HTTP/")));
        // Counted under the lock, so two connections cannot both take the last answer. With
        // `answered` at 1, the first request passes and the second does not.
        answer = std::ssize(requests) <= answered;
      }
      if (!answer) break;
      const std::string reply = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: keep-alive\r\n\r\n{}";
      // Without MSG_NOSIGNAL, a client that has gone would end the test program with SIGPIPE.
      if (send(socket, reply.data(), reply.size(), MSG_NOSIGNAL) < 0) break;
    }
    close(socket);
  }

  void Listen() {
    std::vector<std::thread> connections;
    while (Readable(listener)) {
      const int socket = accept(listener, nullptr, nullptr);
      if (socket >= 0) connections.emplace_back(&State::Serve, this, socket);
    }
    // The connection threads use this state, so Listen must not return before them.
    for (std::thread& connection : connections) connection.join();
  }

  int answered = 0;
  int listener = -1;
  std::string url;
  std::atomic<bool> stopping = false;
  mutable std::mutex mutex;
  std::vector<std::string> requests;
  std::thread thread;
};

HangUpServer::HangUpServer(int answered) : state_(std::make_unique<State>()) {
  state_->answered = answered;
  state_->listener = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
  socklen_t size = sizeof address;
  // Port 0 lets the system choose, and getsockname tells which it chose. Clients may connect from
  // here on; they queue until Listen runs.
  if (bind(state_->listener, reinterpret_cast<sockaddr*>(&address), size) != 0 || listen(state_->listener, 16) != 0 ||
      getsockname(state_->listener, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
    Panic("the hang-up server could not listen");
  }
  state_->url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
  state_->thread = std::thread(&State::Listen, state_.get());
}

HangUpServer::~HangUpServer() {
  state_->stopping = true;
  // Joined before the listener is closed, since Listen still polls that descriptor.
  state_->thread.join();
  close(state_->listener);
}

const std::string& HangUpServer::Url() const {
  return state_->url;
}

std::vector<std::string> HangUpServer::Requests() const {
  const std::lock_guard lock(state_->mutex);
  return state_->requests;
}

}  // namespace fm
