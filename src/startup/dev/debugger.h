// The developer's debug window: frame rate, every log line, and facts about the machine.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "game.h"

namespace game {

struct LogData {
  std::string time, type, message, stackTrace;
  LogLevel level;
};

ENGINE_ENUM(DebugType, Console, Memory, System, Screen, Quality, Environment);

class Debugger : public Component {
 public:
  static void Describe(Type<Debugger>& type);

  // Every line since the start or the last "Clear", oldest first.
  const std::vector<LogData>& LogInformations() const { return _logInformations; }
  Color FpsColor() const;

  bool AllowDebugging = true;
  Vec2 Expansion_Size{600, 360};
  Vec2 UnExpansion_Size{100, 60};

 private:
  struct LevelFilter {
    int count = 0;
    bool show = true;
  };

  void WhenStarted() override;
  void Update() override;
  void LogHandler(LogLevel level, const std::string& condition);

  void DrawWindow();
  void DrawFpsButton(Vec2 size);
  void DrawPanels();
  void DrawConsole();
  void DrawEnvironment();

  DebugType _debugType = DebugType::Console;
  std::vector<LogData> _logInformations;
  int _currentLogIndex = -1;
  std::array<LevelFilter, 4> _levels;  // By `LogLevel`.
  bool _expansion = false;
  int _fps = 0;
  int _frameNumber = 0;
  double _lastShowFPSTime = 0;
};

}  // namespace game
