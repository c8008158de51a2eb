// HTTP GET that never blocks a frame.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

struct HttpReply {
  int status = 0;     // 0 when no answer came
  std::string text;   // the body
  std::string error;  // empty exactly when the request succeeded (a status of 200 to 299)
};

struct HttpLimits {
  float timeoutSeconds = 15;
  size_t maxBytes = 4 << 20;
  bool followRedirects = true;  // when false, a redirect is a failure
};

// One request, started on construction and cancelled on destruction:
//   HttpRequest request(url);
//   while (!request.IsDone()) co_await NextFrame();
// Only http and https are spoken, certificates are checked, and redirects keep the scheme.
class HttpRequest {
 public:
  explicit HttpRequest(const std::string& url, HttpLimits limits = {});
  HttpRequest(const HttpRequest&) = delete;
  HttpRequest& operator=(const HttpRequest&) = delete;
  ~HttpRequest();

  // Moves the transfer on; call it each frame.
  bool IsDone();
  void Cancel();

  // Once done. No error text holds the address, whose query may be personal.
  const HttpReply& Reply() const { return reply_; }
  bool Failed() const { return !reply_.error.empty(); }
  const std::string& Text() const { return reply_.text; }
  const std::string& Error() const { return reply_.error; }

 private:
  struct Transfer;

  std::unique_ptr<Transfer> transfer_;
  HttpReply reply_;
};

class Network {
 public:
  // Some interface other than loopback is up, or the game's services are on this machine.
  static bool IsReachable();
  static void SetReachable(bool reachable);  // overrides the above for this run

  // For this run, `server` answers every request at once and nothing reaches the network.
  static void Replace(std::function<HttpReply(const std::string& url)> server);

  // Whether a real transfer is under way. A headless run slows to real time while one is.
  static bool IsBusy();

  // Makes text safe as a value in a query.
  static std::string PercentEncode(std::string_view text);
};

}  // namespace engine
