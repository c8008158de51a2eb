// A real HTTP server on loopback that answers as the script says. It runs between the game's
// frames, so a frame that waited for it would wait in vain.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "playtest/script.h"

namespace play {

class Service {
 public:
  // Listens on a free port. Throws `Failure`.
  Service();
  Service(const Service&) = delete;
  ~Service();

  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_); }
  // "PATH STATUS BODY", "PATH redirect TO", "PATH raw BYTES" or "PATH hang". Any other path is 404.
  void Serve(Words& words);
  void Poll();

  // The first line of each request so far.
  std::vector<std::string> requestLines;

 private:
  struct Connection {
    int socket;
    std::string received;
    std::string path;  // Set once the request is whole.
  };

  // True when it is done with.
  bool Attend(Connection& connection);

  int listener_ = -1;
  int port_ = 0;
  std::map<std::string, std::string> replies_;
  std::vector<std::string> hanging_;
  std::vector<Connection> connections_;
};

}  // namespace play
