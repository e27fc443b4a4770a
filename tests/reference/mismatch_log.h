// Collects the cases where production and reference disagree: the first few
// are reported in full, all of them are counted.
#pragma once

#include <cstddef>
#include <string>

namespace solveur::reference {

class MismatchLog {
 public:
  // `what` names the comparison in the final report.
  explicit MismatchLog(std::string what) : what_(std::move(what)) {}

  void Add(const std::string& report);
  // Fails the running test when anything was added.
  void ExpectNone(std::size_t cases, const std::string& rerun = {}) const;

 private:
  static constexpr std::size_t kReported = 12;
  std::string what_;
  std::size_t count_ = 0;
};

}  // namespace solveur::reference
