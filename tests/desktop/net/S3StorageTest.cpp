/*
 * Runs S3Storage over a real CurlHttpClient against an HTTPS loopback server that checks a
 * request's signature before it hands out the answer a test has set. A test sets `answer`, starts
 * an operation with `keep` as its callback, and calls Await, which pumps the storage until the
 * callback has filled `results`. The storage is expected to deliver nothing before it is pumped.
 * What the server received is read back afterwards to check methods, escaping and headers.
 */
#include "desktop/net/S3Storage.h"

#include <gtest/gtest.h>

#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <algorithm>

#include "desktop/support/LoopbackServer.h"
#include "engine/text/Format.h"
#include "engine/text/Strings.h"

namespace fm {
namespace {

using Request = LoopbackServer::Request;
using Response = LoopbackServer::Response;

std::string Hex(std::string_view bytes) {
  std::string text;
  // The loop variable is unsigned because a negative char would index before the table. Byte 0xAF
  // gives 10 and 15, hence "af".
  for (const unsigned char byte : bytes) text += {"0123456789abcdef"[byte >> 4], "0123456789abcdef"[byte & 15]};
  return text;
}

std::string Sha256(const std::string& text) {
  unsigned char digest[32];
  EVP_Digest(text.data(), text.size(), digest, nullptr, EVP_sha256(), nullptr);
  return Hex(std::string(digest, digest + 32));
}

std::string Hmac(const std::string& key, const std::string& text) {
  unsigned char digest[32];
  HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), reinterpret_cast<const unsigned char*>(text.data()),
       text.size(), digest, nullptr);
  // Built from a range, so zero bytes in the digest stay; the raw bytes serve as the key of the
  // next round.
  return std::string(digest, digest + 32);
}

// Works the signature out from what arrived, as a real server would.
bool IsSigned(const Request& request) {
  // The header reads "... Credential=access/<scope>, SignedHeaders=<names>, Signature=<hex>", so
  // three equals signs make four fields. A missing or misshapen header fails on the count.
  const std::vector<std::string> fields = Strings::Split(request.Header("authorization"), '=');
  if (fields.size() != 4) return false;
  const std::string names = Strings::Split(fields[2], ',')[0];
  // The added '?' gives a target without a query an empty second part, which the canonical request
  // needs as an empty line.
  const std::vector<std::string> target = Strings::Split(request.target + "?", '?');
  std::string canonical = request.method + "\n" + target[0] + "\n" + target[1] + "\n";
  // Goes by the order in which the client listed the names, since the same list is signed just
  // below.
  for (const std::string& name : Strings::Split(names, ';')) canonical += name + ":" + request.Header(name) + "\n";
  canonical += "\n" + names + "\n" + Sha256(request.body);

  const std::string time = request.Header("x-amz-date");
  const std::string scope = time.substr(0, 8) + "/us-east-1/s3/aws4_request";
  std::string key = "AWS4secret";
  // Four chained rounds over date, region, service and "aws4_request"; each result keys the next,
  // so their order matters.
  for (const std::string& step : Strings::Split(scope, '/')) key = Hmac(key, step);
  return fields[1].starts_with("access/" + scope) &&
         fields[3] == Hex(Hmac(key, "AWS4-HMAC-SHA256\n" + time + "\n" + scope + "\n" + Sha256(canonical)));
}

class S3StorageTest : public testing::Test {
 protected:
  // These must agree with the access name, secret and region written out in IsSigned, or every
  // request gets 401.
  S3StorageTest() { storage.SetCredentials({"access", "secret", "us-east-1"}); }

  StorageResult Await() {
    EXPECT_TRUE(results.empty());
    EXPECT_TRUE(http->Busy());
    // Pumps first and then looks, so an answer delivered by this very pump ends the wait.
    PollUntil([this] { return storage.Pump(), !results.empty(); });
    // One more pump after the answer would bring out a second delivery of it, which the count
    // below catches.
    storage.Pump();
    EXPECT_EQ(results.size(), 1u);
    // Empties `results` for the next operation. If nothing came in time, `at` throws instead of
    // reading past the end.
    return std::exchange(results, {}).at(0);
  }

  // Declared before the server, so it outlives the threads whose handler reads it. Set it before
  // starting the operation it is meant for.
  Response answer;
  LoopbackServer server{[this](const Request& request) { return IsSigned(request) ? answer : Response{401}; }};
  std::shared_ptr<CurlHttpClient> http = std::make_shared<CurlHttpClient>(HttpOptions{server.CaFile()});
  // The extra slash has to be absorbed: the targets checked below begin with a single one.
  S3Storage storage{http, server.Url() + "/"};
  std::vector<StorageResult> results;
  ObjectStorage::Callback keep = [this](const StorageResult& result) { results.push_back(result); };
};

TEST_F(S3StorageTest, PutsGetsAndListsWithValidSignatures) {
  answer = {.headers = {{"x-amz-version-id", "v+1"}}};
  storage.Put("park", "live/a b?", "the save", keep);
  EXPECT_EQ(Await().versionId, "v+1");

  answer = {.body = "the save"};
  storage.Get("park", "live/a b?", "v+1", keep);
  EXPECT_EQ(Await().content, "the save");

  // The default namespace, the escaped ampersand and the delete marker are all there to be coped
  // with: three entries must come out as two versions.
  answer = {.body = R"(<ListVersionsResult xmlns="urn:example">
    <Version><Key>live/a&amp;b</Key><VersionId>2</VersionId><IsLatest>true</IsLatest></Version>
    <DeleteMarker><Key>live/ab</Key><VersionId>9</VersionId><IsLatest>true</IsLatest></DeleteMarker>
    <Version><Key>live/ab</Key><VersionId>1</VersionId><IsLatest>false</IsLatest></Version></ListVersionsResult>)"};
  storage.ListVersions("park", "live/a", 5, keep);
  const std::vector<ObjectVersion> versions = Await().versions;
  ASSERT_EQ(versions.size(), 2u);
  EXPECT_EQ(versions[0].key + " " + versions[0].versionId, "live/a&b 2");
  EXPECT_TRUE(versions[0].isLatest);
  EXPECT_FALSE(versions[1].isLatest);

  const std::vector<Request> seen = server.Requests();
  EXPECT_EQ(seen[0].method + " " + seen[0].target + " " + seen[0].body, "PUT /park/live/a%20b%3F the save");
  EXPECT_EQ(seen[0].Header("x-amz-acl"), "private");
  EXPECT_EQ(seen[1].method + " " + seen[1].target, "GET /park/live/a%20b%3F?versionId=v%2B1");
  // The query has to arrive sorted by name, with an equals sign even after the valueless
  // "versions". In a query the slash of the prefix is escaped, while in a path it stays.
  EXPECT_EQ(seen[2].target, "/park/?max-keys=5&prefix=live%2Fa&versions=");
}

TEST_F(S3StorageTest, ReportsEachFailureOnce) {
  answer = {404, "<Error><Code>NoSuchKey</Code></Error>"};
  storage.Get("park", "nobody", "", keep);
  EXPECT_EQ(Await().error, "status 404: NoSuchKey");

  // Half of the eight bytes arrive under a 200 status, so the status alone must not pass for
  // success.
  answer = {.body = "the save", .delivery = LoopbackServer::Delivery::CutOff};
  storage.Get("park", "somebody", "", keep);
  EXPECT_NE(Await().error, "");

  // A 200 page that is no listing must be an error, not a listing without versions.
  answer = {.body = "<html>Log in to use this network</html>"};
  storage.ListVersions("park", "", 1, keep);
  EXPECT_NE(Await().error, "");

  // A cloud save is one park, and a listing a few lines a version.
  for (const auto& [listing, bound] : {std::pair{false, std::size_t{4} << 20}, std::pair{true, std::size_t{1} << 20}}) {
    // One byte over the bound: 4194305 for a Get and 1048577 for a listing.
    answer = {.body = std::string(bound + 1, 'x')};
    listing ? storage.ListVersions("park", "", 1, keep) : storage.Get("park", "large", "", keep);
    EXPECT_EQ(Await().error, Format("the answer is larger than {0} bytes", bound));
  }
}

// Each operation answers once: a callback that throws is not called again, and holds up no other operation.
TEST_F(S3StorageTest, ACallbackThatThrowsIsCalledOnceAndHoldsUpNoOther) {
  answer = {.body = "the save"};
  int calls = 0;
  storage.Get("park", "first", "", [&](const StorageResult& result) {
    keep(result);
    ++calls;
    throw std::bad_alloc();
  });
  storage.Get("park", "second", "", keep);
  // An exception that left Pump would end the test here, so Pump has to contain what the first
  // callback throws.
  EXPECT_TRUE(PollUntil([this] { return storage.Pump(), results.size() == 2; }));
  for (int pump = 0; pump < 10; ++pump) storage.Pump();
  EXPECT_EQ(calls, 1);
  ASSERT_EQ(results.size(), 2u);
  for (const StorageResult& result : results) EXPECT_EQ(result.content, "the save");
}

}  // namespace
}  // namespace fm
