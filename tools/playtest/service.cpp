/*
 * Answers HTTP requests on one thread, without ever waiting for a client. `Serve` records what a
 * path should give, and `Poll` accepts new connections and lets `Attend` move the open ones along.
 * An answered connection is closed and forgotten, while a hanging one stays until its path gets
 * another answer or the client leaves.
 */
#include "playtest/service.h"

#include <fmt/core.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>

#include "engine/core/strings.h"

namespace play {

namespace {

std::string Reply(const std::string& status, const std::string& body,
                  const std::string& header = "") {
  // `header` must bring its own line ending, because the next field follows directly.
  return fmt::format("HTTP/1.1 {} Scripted\r\n{}Content-Length: {}\r\nConnection: close\r\n\r\n{}",
                     status, header, body.size(), body);
}

}  // namespace

Service::Service() : listener_(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0)) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  auto* generic = reinterpret_cast<sockaddr*>(&address);
  socklen_t size = sizeof address;
  // The port is left at 0, so the system picks a free one and `getsockname` tells which.
  if (bind(listener_, generic, size) != 0 || listen(listener_, 8) != 0 ||
      getsockname(listener_, generic, &size) != 0) {
    // The destructor does not run when a constructor throws.
    close(listener_);
    throw Failure("cannot listen on loopback");
  }
  port_ = ntohs(address.sin_port);
}

Service::~Service() {
  for (const Connection& connection : connections_) close(connection.socket);
  close(listener_);
}

void Service::Serve(Words& words) {
  const std::string path = words.Take(), how = words.Take();
  // A written \n becomes a real line ending, which lets a one-line step spell out a raw reply with
  // headers.
  const std::string rest = engine::ReplaceAll(words.TakeRest(), "\\n", "\r\n");
  // Lifts an earlier `hang`, so requests already waiting are answered at the next `Poll`.
  std::erase(hanging_, path);
  if (how == "hang") {
    hanging_.push_back(path);
  } else if (how == "raw") {
    replies_[path] = rest;
  } else if (how == "redirect") {
    replies_[path] = Reply("302", "", "Location: " + rest + "\r\n");
  } else if (engine::ParseInt(how)) {
    replies_[path] = Reply(how, rest);
  } else {
    throw Failure(fmt::format("'{}' is no way to answer", how));
  }
}

void Service::Poll() {
  for (int socket; (socket = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
    connections_.push_back({socket, {}, {}});
  }
  std::erase_if(connections_, [this](Connection& connection) {
    if (!Attend(connection)) return false;
    close(connection.socket);
    return true;
  });
}

bool Service::Attend(Connection& connection) {
  char bytes[4096];
  const ssize_t count = recv(connection.socket, bytes, sizeof bytes, MSG_DONTWAIT);
  // Zero means that the client has closed. A negative count mostly means nothing new, and a
  // request already read must still go on to its answer.
  if (count == 0) return true;
  if (count > 0) connection.received.append(bytes, static_cast<size_t>(count));

  if (connection.path.empty()) {
    if (connection.received.find("\r\n\r\n") == std::string::npos) return false;
    const std::string line = connection.received.substr(0, connection.received.find('\r'));
    requestLines.push_back(line);
    const size_t from = line.find(' ') + 1;
    // `GET /news?x=1 HTTP/1.1` gives `/news`, so answers do not depend on the query.
    connection.path = line.substr(from, line.find_first_of("? ", from) - from);
  }
  if (std::find(hanging_.begin(), hanging_.end(), connection.path) != hanging_.end()) return false;
  const auto known = replies_.find(connection.path);
  const std::string reply = known == replies_.end() ? Reply("404", "") : known->second;
  // If the client has gone, the flag makes this an error result and not a signal that would end
  // the process.
  send(connection.socket, reply.data(), reply.size(), MSG_NOSIGNAL);
  return true;
}

}  // namespace play
