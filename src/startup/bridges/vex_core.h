// The bridge to a handset vendor's services, which tell whether the player is an adult. This build
// has none, so the component removes its object as soon as it is created.
#pragma once

#include <string>

#include "game.h"

namespace game {

class VexCore : public Component {
 public:
  static void Describe(Type<VexCore>& type);

  void LoginIn();
  // The host's answer: "True" or "False", in any case.
  void GetIsAdultFromVex(const std::string& isAdultStr);
  // Gives the minor-protection kit a birthday that fits the answer.
  void UpdateAntiSettings();

  bool isAdult = false;
  // Kept for the host's sign-in, which this build never reaches.
  float _timer = 0;
  bool _isLogin = false;

 private:
  void WhenCreated() override { Destroy(&Owner()); }
};

}  // namespace game
