/*
 * Turns reported differences into non-fatal failures, so the loop over the cases runs on to the
 * final count.
 */
#include "tests/reference/mismatch_log.h"

#include <gtest/gtest.h>

namespace solveur::reference {

void MismatchLog::Add(const std::string& report) {
  // The count rises first: the twelfth report is printed, the thirteenth is only counted.
  if (++count_ <= kReported) ADD_FAILURE() << what_ << ": " << report;
}

void MismatchLog::ExpectNone(std::size_t cases, const std::string& rerun) const {
  EXPECT_EQ(count_, 0u) << what_ << ": production and reference differ in " << count_ << " of "
                        << cases << " cases"
                        << (count_ > kReported ? " (the first ones are shown above)" : "")
                        << (rerun.empty() ? "" : "; " + rerun);
}

}  // namespace solveur::reference
