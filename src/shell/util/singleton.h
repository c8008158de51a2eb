// Holders of a single instance that is made on first use.
#pragma once

#include "game.h"

namespace game {

// Safe to reach from any thread, and so kept for the whole process rather than for one run.
template <class T>
class Singleton {
 public:
  static T& singleton() {
    static T s_singleton;
    return s_singleton;
  }
};

namespace WENLO {

// For the main thread; one for each run.
template <class T>
class BaseSingleton {
 public:
  static T& GetInstance() {
    static PerRun<T> instance;
    return instance();
  }
};

}  // namespace WENLO
}  // namespace game
