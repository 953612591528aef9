// Calls into the phone's native code. Its later answers come back through Engine::PostMessage.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace fm {

// The empty alternative is the result of a method that returns nothing.
using JavaValue = std::variant<std::monostate, bool, int, std::int64_t, double, std::string, std::vector<int>,
                               std::vector<double>, std::vector<std::string>>;

class JavaObject {
 public:
  virtual ~JavaObject() = default;
  virtual JavaValue Call(std::string_view method, const std::vector<JavaValue>& args) = 0;
};

class JavaClass {
 public:
  virtual ~JavaClass() = default;
  // None when the class has no such field.
  virtual std::shared_ptr<JavaObject> GetStatic(std::string_view field) = 0;
};

class JavaInterop {
 public:
  virtual ~JavaInterop() = default;
  // None when there is no such class.
  virtual std::shared_ptr<JavaClass> FindClass(std::string_view name) = 0;
};

}  // namespace fm
