// One run of the game. It owns every object and all `PerRun` state; only one exists at a time.
#pragma once

namespace engine {

class TypeRegistry;

class Runtime {
 public:
  explicit Runtime(const TypeRegistry& types);
  Runtime(const Runtime&) = delete;
  // An orderly end: raises `Phase::Quit`, destroys the objects, then releases the state.
  ~Runtime();

  // Runs one frame that took `seconds` of real time.
  void Step(float seconds);

 private:
  double fixedDebt_ = 0;
};

}  // namespace engine
