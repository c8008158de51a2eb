/*
 * Reads a script into a flat list of steps and gives the other code a way to take a step's words
 * apart. `Append` strips comments and blank lines and calls itself for an `include`, so included
 * steps land where the include stood but keep their own file and line. `Words` is used up from the
 * front, and `ExpectEnd` then catches leftovers.
 */
#include "playtest/script.h"

#include <fmt/core.h>

#include "engine/core/strings.h"
#include "engine/io/files.h"

namespace play {
namespace {

using namespace engine;

// The script itself has depth 0, so sixteen nested includes are read and a seventeenth is refused.
constexpr int kDeepestInclude = 16;

// The file's text, with the words that follow its name in an `include` in place of $1, $2...
std::string ReadWith(const std::string& path, Words arguments) {
  // `include room Attic 3` turns $1 into Attic and $2 into 3. Placeholders without an argument
  // stay as they are.
  std::string text = Files::Read(path);
  for (int i = 1; !arguments.Empty(); ++i)
    text = ReplaceAll(text, fmt::format("${}", i), arguments.Take());
  return text;
}

void Append(const std::string& path, const Words& arguments, int depth, std::vector<Step>& steps) {
  int number = 0;
  for (const std::string& line : Split(ReadWith(path, arguments), '\n')) {
    // The added space lets a # at the very start of a line open a comment, while one inside a
    // word, as in `a#b`, does not.
    const std::string spaced = " " + line;
    const Step step{fmt::format("{}:{}", path, ++number),
                    std::string(Trim(spaced.substr(0, spaced.find(" #"))))};
    Words words(step.text);
    if (words.Empty()) continue;
    if (!words.TakeIf("include")) {
      steps.push_back(step);
      continue;
    }
    const std::string file = Files::FolderOf(Files::FullPath(path)) + "/" + words.Take();
    if (depth >= kDeepestInclude) throw Failure(step.where + ": the includes go round in a circle");
    if (!Files::Exists(file)) throw Failure(fmt::format("{}: there is no {}", step.where, file));
    // By now `words` holds only the arguments after the file name.
    Append(file, words, depth + 1, steps);
  }
}

}  // namespace

Words::Words(const std::string& line) : words_(Split(ReplaceAll(line, "\t", " "), ' ')) {
  // Repeated blanks leave empty pieces, which would otherwise count as words.
  std::erase(words_, "");
}

const std::string& Words::Peek() const {
  if (Empty()) throw Failure("a word is missing");
  return words_.front();
}

std::string Words::Take() {
  // Must be a copy, as `Peek` refers to the element erased next.
  std::string word = Peek();
  words_.erase(words_.begin());
  return word;
}

bool Words::TakeIf(const std::string& word) {
  if (Empty() || Peek() != word) return false;
  Take();
  return true;
}

float Words::TakeNumber() {
  const std::string word = Take();
  const std::optional<float> number = ParseFloat(word);
  if (!number) throw Failure(fmt::format("expected a number, found '{}'", word));
  return *number;
}

std::string Words::TakeRest() {
  std::string rest = Join(words_, " ");
  words_.clear();
  return rest;
}

float Words::TakeWithin(float otherwise) {
  // From `page Game within 20` this takes 20 and leaves `page Game`. Call it before `TakeRest`,
  // which would swallow the ending.
  if (words_.size() < 2 || words_[words_.size() - 2] != "within") return otherwise;
  const float seconds = Words(words_.back()).TakeNumber();
  words_.resize(words_.size() - 2);
  return seconds;
}

void Words::ExpectEnd() const {
  if (!Empty()) throw Failure(fmt::format("'{}' is one word too many", Peek()));
}

std::vector<Step> ReadScript(const std::string& path) {
  std::vector<Step> steps;
  Append(path, Words(""), 0, steps);
  return steps;
}

}  // namespace play
