// Plays videos. A file is ready, or has failed, as soon as it is opened. A URL is first downloaded whole by the HTTP
// client, and so falls under its rules for certificates, protocols and size.
#pragma once

#include "engine/platform/VideoDecoder.h"

namespace fm {

class HttpClient;

class MovieDecoder final : public VideoDecoder {
 public:
  MovieDecoder(std::shared_ptr<HttpClient> http, bool audible) : http_(std::move(http)), audible_(audible) {}

  std::unique_ptr<VideoStream> Open(const std::string& source) override;

 private:
  std::shared_ptr<HttpClient> http_;
  bool audible_;
};

}  // namespace fm
