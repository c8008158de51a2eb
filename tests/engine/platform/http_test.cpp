/*
 * Runs real HTTP transfers against a small server on the loopback address and checks replies,
 * error texts, cancelling and the busy state. Listening runs the server on its own thread for as
 * long as it lives, while the test thread polls the request until it is done. Handlers therefore
 * run beside the test, and what they share with it must be atomic and outlive the Listening
 * object.
 */
#include "engine/platform/http.h"

#include <httplib.h>
#include <openssl/x509.h>

#include <atomic>
#include <csignal>
#include <thread>

#include "engine/platform/clock.h"
#include "support/scene_test.h"

namespace engine {
namespace {

using httplib::Request;
using httplib::Response;
using testing::HasSubstr;

// Serves on a free loopback port while it lives.
class Listening {
 public:
  // Members are set up in the order of their declaration: the port is bound before the thread
  // starts to listen on it, so port must stay declared ahead of thread_.
  explicit Listening(httplib::Server& server)
      : port(server.bind_to_any_port("127.0.0.1")),
        server_(server),
        thread_([&server] { server.listen_after_bind(); }) {
    // Writing to a connection the client has already dropped would otherwise raise a signal that
    // ends the whole test process.
    std::signal(SIGPIPE, SIG_IGN);
    while (!server.is_running()) RealTime::Sleep(0.001);
  }
  ~Listening() {
    // Stopping makes the listen call return; joining first would wait for ever, and leaving the
    // thread unjoined would end the program.
    server_.stop();
    thread_.join();
  }
  std::string Url(const std::string& path, const char* scheme = "http") const {
    return fmt::format("{}://127.0.0.1:{}{}", scheme, port, path);
  }

  const int port;

 private:
  httplib::Server& server_;
  std::thread thread_;
};

HttpReply Get(const std::string& url, HttpLimits limits = {}) {
  // A transfer advances only while it is polled, so the loop that follows drives it as well as
  // waiting for it.
  HttpRequest request(url, limits);
  while (!request.IsDone()) RealTime::Sleep(0.001);
  return request.Reply();
}

class HttpTest : public SceneTest {
 protected:
  httplib::Server server;
};

TEST_F(HttpTest, AnEncodedValueArrivesAsItWasAndARedirectIsFollowed) {
  server.Get("/echo", [](const Request& in, Response& out) { out.body = in.get_param_value("v"); });
  server.Get("/moved", [](const Request&, Response& out) { out.set_redirect("/echo?v=here"); });
  const Listening site(server);

  // Holds characters that would split, cut short or change the query if they were sent unencoded,
  // besides text outside ASCII.
  const std::string value = "张 三&b=#%+\r\n";
  const HttpReply reply = Get(site.Url("/echo?v=" + Network::PercentEncode(value)));
  EXPECT_EQ(reply.error, "");
  EXPECT_EQ(reply.text, value);
  EXPECT_EQ(Get(site.Url("/moved")).text, "here");
}

TEST_F(HttpTest, WhatGoesWrongIsAnErrorThatDoesNotRepeatTheAddress) {
  server.Get("/to-file",
             [](const Request&, Response& out) { out.set_redirect("file:///etc/passwd"); });
  // Even a change from http to https is refused when a redirect asks for it, so the transfer fails
  // on the protocol before trying to connect.
  server.Get("/to-https",
             [](const Request&, Response& out) { out.set_redirect("https://127.0.0.1:1/"); });
  server.Get("/circle", [](const Request&, Response& out) { out.set_redirect("/circle"); });
  // Sends 4096 bytes at a time without end. Only the limit below stops it: 25 pieces make 102,400
  // bytes, just over 100,000.
  server.Get("/endless", [](const Request&, Response& out) {
    out.set_chunked_content_provider("text/plain", [](size_t, httplib::DataSink& sink) {
      return sink.write(std::string(4096, 'x').data(), 4096);
    });
  });
  const Listening site(server);

  const std::pair<std::string, const char*> cases[] = {
      {site.Url("/missing"), "404"},       {site.Url("/to-file"), "protocol"},
      {site.Url("/to-https"), "protocol"}, {site.Url("/circle"), "redirects"},
      {site.Url("/endless"), "回复过大"},  {"http://127.0.0.1:1/", "connect"},
      {"file:///etc/passwd", "不是 http"}};
  for (const auto& [url, reason] : cases) {
    const HttpReply reply = Get(url + "?secret", {.maxBytes = 100'000});
    // The query added to each address must not appear in the error, as it could carry private
    // values into a log.
    EXPECT_THAT(reply.error, testing::AllOf(HasSubstr(reason), Not(HasSubstr("secret")))) << url;
    // The text stays empty even when part of a reply had already arrived.
    EXPECT_EQ(reply.text, "") << url;
  }
}

TEST_F(HttpTest, ASilentServerBlocksNeitherPollingNorCancelling) {
  std::atomic<bool> asked = false, mayAnswer = false;
  // Reports that the request came in, then holds the answer back, so the transfer is certain to be
  // half done when the test goes on.
  server.Get("/", [&](const Request&, Response&) {
    asked = true;
    while (!mayAnswer) RealTime::Sleep(0.001);
  });
  const Listening site(server);

  HttpRequest request(site.Url("/"));
  while (!request.IsDone() && !asked) RealTime::Sleep(0.001);
  EXPECT_TRUE(Network::IsBusy());
  request.Cancel();
  // Cancelling finishes the request at once and counts as a failure, although the server has not
  // answered.
  EXPECT_TRUE(request.IsDone() && request.Failed());
  EXPECT_FALSE(Network::IsBusy());

  EXPECT_THAT(Get(site.Url("/"), {.timeoutSeconds = 0.05f}).error, HasSubstr("Timeout"));
  // Must come before site is destroyed: its destructor joins the server thread, and the handlers
  // would otherwise never return.
  mayAnswer = true;
}

// A transfer stays under way until it is polled to its end, so these need no server.
TEST_F(HttpTest, ATransferThatOutlivesItsRunCountsOnlyInThatRun) {
  auto left = std::make_unique<HttpRequest>("http://127.0.0.1:1/");
  EXPECT_TRUE(Network::IsBusy());
  // The old request is still alive but belongs to the ended run, so the new run starts out idle.
  runtime.emplace(types);
  EXPECT_FALSE(Network::IsBusy());
  HttpRequest request("http://127.0.0.1:1/");
  // Ending the old request now must not lower the new run's count, which still has one transfer
  // open.
  left.reset();
  EXPECT_TRUE(Network::IsBusy());
  request.Cancel();
  EXPECT_FALSE(Network::IsBusy());
}

TEST_F(HttpTest, ASelfSignedCertificateIsRefused) {
  const std::unique_ptr<EVP_PKEY, void (*)(EVP_PKEY*)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
  const std::unique_ptr<X509, void (*)(X509*)> certificate(X509_new(), X509_free);
  // The name stays part of the certificate, so it is filled in place and not freed here.
  X509_NAME* name = X509_get_subject_name(certificate.get());
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                             reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
  // Using its own name as issuer is what makes the certificate self-signed, together with signing
  // by its own key.
  X509_set_issuer_name(certificate.get(), name);
  // Valid from an hour ago until an hour from now, so the dates give no cause for refusal.
  X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
  X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
  X509_set_pubkey(certificate.get(), key.get());
  // Comes last because the signature covers the fields set above; changing one afterwards would
  // spoil it.
  X509_sign(certificate.get(), key.get(), EVP_sha256());

  httplib::SSLServer secure(certificate.get(), key.get());
  ASSERT_TRUE(secure.is_valid());
  const Listening site(secure);
  EXPECT_THAT(Get(site.Url("/", "https")).error, HasSubstr("cert"));
}

}  // namespace
}  // namespace engine
