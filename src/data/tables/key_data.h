// Small records that ConfigUtil::ParserToKeyData unpacks from a table cell. An absent value, or one
// that should be a number and is not, leaves its field empty or 0.
#pragma once

#include <string>
#include <vector>

#include "data/number_text.h"

namespace game {

class BaseKeyData {
 public:
  using Values = std::vector<std::string>;

  virtual ~BaseKeyData() = default;
  void Init(const Values& values) { OnInit(values); }
  virtual std::string IsError(const Values& /*values*/) const { return ""; }

  std::string isError;

 protected:
  virtual void OnInit(const Values& /*values*/) {}

  static std::string Text(const Values& values, size_t i) {
    return i < values.size() ? values[i] : "";
  }
  static int Number(const Values& values, size_t i) { return IntFromText(Text(values, i)); }
};

class KeyValueData : public BaseKeyData {
 public:
  std::string key;
  std::string value;

 protected:
  void OnInit(const Values& values) override {
    key = Text(values, 0);
    value = Text(values, 1);
  }
};

class KeyCountData : public BaseKeyData {
 public:
  std::string key;
  int count = 0;

 protected:
  void OnInit(const Values& values) override {
    key = Text(values, 0);
    count = Number(values, 1);
  }
};

class KeyCountSecondData : public BaseKeyData {
 public:
  std::string key;
  int count = 0;
  int second = 0;

 protected:
  void OnInit(const Values& values) override {
    key = Text(values, 0);
    count = Number(values, 1);
    second = Number(values, 2);
  }
};

class IntStringData : public BaseKeyData {
 public:
  int key = 0;
  std::string value;

 protected:
  void OnInit(const Values& values) override {
    key = Number(values, 0);
    value = Text(values, 1);
  }
};

}  // namespace game
