// A plain HTTP server on a free loopback port that answers the first requests it reads and then hangs up on every
// later one without a word, as a server does that goes down between two requests.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace fm {

class HangUpServer {
 public:
  // Each answered request gets 200 and "{}", on a connection that stays open for the next.
  explicit HangUpServer(int answered);
  ~HangUpServer();

  // Such as "http://127.0.0.1:40123".
  const std::string& Url() const;
  // The method and target of every request that has been read whole, oldest first.
  std::vector<std::string> Requests() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace fm
