/*
 * Runs each GET on curl's multi interface, which works in small steps without blocking.
 * Constructing a request checks the scheme, then either takes a finished reply from the
 * replacement server or starts a transfer. IsDone must be called repeatedly to drive that
 * transfer; at the end it stores the reply and frees the transfer. The per-run state holds the
 * replacement server, the reachability override and the count of transfers that IsBusy reads.
 */
#include "engine/platform/http.h"

#include <curl/curl.h>
#include <fmt/core.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <optional>

#include "engine/core/per_run.h"
#include "engine/platform/device.h"

namespace engine {
namespace {

struct State {
  std::optional<bool> reachable;
  std::function<HttpReply(const std::string&)> server;
  // Shared with each transfer, so that one still under way when the run ends counts down the run
  // it began in, not the next.
  std::shared_ptr<int> transfersUnderWay = std::make_shared<int>(0);
};

PerRun<State> state;

std::string PartOfUrl(const std::string& url, CURLUPart which) {
  // Text that curl cannot parse, or a URL without the wanted part, gives an empty string, so the
  // constructor's scheme check turns it down.
  const std::unique_ptr<CURLU, void (*)(CURLU*)> parsed(curl_url(), curl_url_cleanup);
  char* part = nullptr;
  if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK ||
      curl_url_get(parsed.get(), which, &part, 0) != CURLUE_OK) {
    return {};
  }
  std::string text = part;
  curl_free(part);
  return text;
}

bool IsOnThisMachine(const std::string& url) {
  const std::string host = PartOfUrl(url, CURLUPART_HOST);
  return host == "localhost" || host == "127.0.0.1" || host == "[::1]";
}

}  // namespace

struct HttpRequest::Transfer {
  CURLM* multi = curl_multi_init();
  CURL* easy = curl_easy_init();
  std::string body;
  size_t maxBytes;
  std::shared_ptr<int> underWay = state().transfersUnderWay;

  Transfer(const std::string& url, const std::string& scheme, HttpLimits limits)
      : maxBytes(limits.maxBytes) {
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, scheme.c_str());
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, scheme.c_str());
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, limits.followRedirects ? 1L : 0L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.timeoutSeconds * 1000));
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);  // cancelling does not wait for a name lookup
    // An empty proxy turns off even one named in the environment, since a proxy elsewhere would
    // look for localhost on its own machine.
    if (IsOnThisMachine(url)) curl_easy_setopt(easy, CURLOPT_PROXY, "");
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    curl_multi_add_handle(multi, easy);
    ++*underWay;
  }

  ~Transfer() {
    --*underWay;
    // The easy handle must leave the multi handle before either is cleaned up.
    curl_multi_remove_handle(multi, easy);
    curl_easy_cleanup(easy);
    curl_multi_cleanup(multi);
  }

  static size_t Receive(char* bytes, size_t, size_t count, void* self) {
    auto& transfer = *static_cast<Transfer*>(self);
    // A body of exactly maxBytes still fits. One byte more makes curl stop with CURLE_WRITE_ERROR,
    // which Advance reports as a reply that is too large.
    if (transfer.body.size() + count > transfer.maxBytes) return CURL_WRITEFUNC_ERROR;
    transfer.body.append(bytes, count);
    return count;
  }

  std::optional<HttpReply> Advance() {
    int remaining = 0;
    if (CURLMcode code = curl_multi_perform(multi, &remaining); code != CURLM_OK) {
      return HttpReply{.error = curl_multi_strerror(code)};
    }
    const CURLMsg* finished = curl_multi_info_read(multi, &remaining);
    // No message yet means that the transfer is still running, so the caller asks again next
    // frame.
    if (!finished) return std::nullopt;

    const CURLcode result = finished->data.result;
    if (result == CURLE_WRITE_ERROR) return HttpReply{.error = "回复过大"};
    if (result != CURLE_OK) return HttpReply{.error = curl_easy_strerror(result)};
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    // 204 / 100 is 2 and succeeds; 304 / 100 is 3 and sets an error, though the status and body
    // are kept.
    return HttpReply{static_cast<int>(status), std::move(body),
                     status / 100 == 2 ? "" : fmt::format("HTTP 状态 {}", status)};
  }
};

HttpRequest::HttpRequest(const std::string& url, HttpLimits limits) {
  const std::string scheme = PartOfUrl(url, CURLUPART_SCHEME);
  if (scheme != "http" && scheme != "https") {
    reply_.error = "不是 http 或 https 地址";
  } else if (state().server) {
    // With transfer_ left null, IsDone is true at once and IsBusy does not count the request.
    reply_ = state().server(url);
  } else {
    transfer_ = std::make_unique<Transfer>(url, scheme, limits);
  }
}

HttpRequest::~HttpRequest() = default;

bool HttpRequest::IsDone() {
  if (!transfer_) return true;
  std::optional<HttpReply> reply = transfer_->Advance();
  if (!reply) return false;
  reply_ = std::move(*reply);
  transfer_.reset();
  return true;
}

void HttpRequest::Cancel() {
  // A request that has finished keeps its reply; only a running one becomes "Cancelled".
  if (!transfer_) return;
  transfer_.reset();
  reply_.error = "Cancelled";
}

bool Network::IsReachable() {
  // The override wins over everything, then a replacement server or local service, and only then
  // the interfaces.
  if (state().reachable) return *state().reachable;
  if (state().server || IsOnThisMachine(Device::ServiceUrl())) return true;

  ifaddrs* interfaces = nullptr;
  if (getifaddrs(&interfaces) != 0) return true;  // cannot tell, so let the request find out
  bool found = false;
  for (const ifaddrs* it = interfaces; it; it = it->ifa_next) {
    found |= (it->ifa_flags & IFF_RUNNING) && !(it->ifa_flags & IFF_LOOPBACK);
  }
  freeifaddrs(interfaces);
  return found;
}

void Network::SetReachable(bool reachable) { state().reachable = reachable; }

void Network::Replace(std::function<HttpReply(const std::string&)> server) {
  state().server = std::move(server);
}

bool Network::IsBusy() { return *state().transfersUnderWay > 0; }

std::string Network::PercentEncode(std::string_view text) {
  if (text.empty()) return {};  // to curl, a length of 0 means "measure it"
  char* escaped = curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size()));
  std::string encoded = escaped ? escaped : "";
  curl_free(escaped);
  return encoded;
}

}  // namespace engine
