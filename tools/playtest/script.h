// A play script as a list of steps. docs/play-scripts.md describes the words.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace play {

// A step that could not be done, or did not hold.
struct Failure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The words of a step, taken from the front. Taking what is not there throws `Failure`.
class Words {
 public:
  explicit Words(const std::string& line);

  bool Empty() const { return words_.empty(); }
  const std::string& Peek() const;
  std::string Take();
  bool TakeIf(const std::string& word);
  float TakeNumber();
  std::string TakeRest();
  // A closing "within SECONDS".
  float TakeWithin(float otherwise);
  void ExpectEnd() const;

 private:
  std::vector<std::string> words_;
};

struct Step {
  std::string where;  // "file:line"
  std::string text;
};

// With every `include` replaced by the steps of that file, which is found from the including one.
std::vector<Step> ReadScript(const std::string& path);

}  // namespace play
