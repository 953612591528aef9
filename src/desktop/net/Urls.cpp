/*
 * Judges a URL by single fields that libcurl's parser takes from it. A URL that the parser refuses
 * gives an empty field, which equals no scheme or host, so both checks then answer false. Escaping
 * works byte by byte, without the parser.
 */
#include "desktop/net/Urls.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <strings.h>

#include "desktop/Owned.h"

namespace fm::Urls {
namespace {

// Asks the parser that will make the request, so that a tricky URL cannot be read in two ways.
std::string Field(const std::string& url, CURLUPart field) {
  const Owned<CURLU, curl_url_cleanup> parsed(curl_url());
  char* text = nullptr;
  // c_str() ends at the first NUL, so the parser would judge only what stands before it.
  if (!parsed || url.find('\0') != url.npos || curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK ||
      curl_url_get(parsed.get(), field, &text, 0) != CURLUE_OK) {
    return {};
  }
  return Owned<char, curl_free>(text).get();
}

}  // namespace

bool IsLoopback(const std::string& url) {
  const std::string host = Field(url, CURLUPART_HOST);
  in_addr address{};
  if (inet_pton(AF_INET, host.c_str(), &address) == 1) return ntohl(address.s_addr) >> 24 == IN_LOOPBACKNET;
  return strcasecmp(host.c_str(), "localhost") == 0 || host == "[::1]";
}

bool IsAllowed(const std::string& url) {
  const std::string scheme = Field(url, CURLUPART_SCHEME);
  return scheme == "https" || (scheme == "http" && IsLoopback(url));
}

std::string Escape(std::string_view text, std::string_view keep) {
  constexpr std::string_view kPlain = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
  constexpr std::string_view kDigits = "0123456789ABCDEF";
  std::string escaped;
  for (const char character : text) {
    // Unsigned, so that byte 0xC3 gives the digits 12 and 3, "%C3", and not a negative index.
    const auto byte = static_cast<unsigned char>(character);
    if (kPlain.find(character) != kPlain.npos || keep.find(character) != keep.npos) {
      escaped += character;
    } else {
      escaped += {'%', kDigits[byte >> 4], kDigits[byte & 15]};
    }
  }
  return escaped;
}

}  // namespace fm::Urls
