#include "study/study.h"

#include <gtest/gtest.h>

namespace solveur::study {
namespace {

TEST(Study, FirstCase) {
  const StudyOutcome o = StudyTrinomial("1", "6", "-13", ",");
  ASSERT_TRUE(o.Studied());
  ASSERT_TRUE(o.study.quadratic);
  const QuadraticStudy& q = *o.study.quadratic;
  EXPECT_EQ(q.delta, 88);
  ASSERT_EQ(q.realRoots.size(), 2u);
  EXPECT_EQ(q.realRoots[0], Real(-3, -1, 22));
  EXPECT_EQ(q.realRoots[1], Real(-3, 1, 22));
  EXPECT_EQ(q.vertexY, -22);
}

// The window reads 0,2 as a double and finds a tiny positive Δ; exactly,
// Δ = 0 and −1/10 is a double root.
TEST(Study, TellsWhereTheWindowDiffers) {
  const StudyOutcome o = StudyTrinomial("1", "0,2", "0,01", ",");
  ASSERT_TRUE(o.Studied());
  EXPECT_EQ(o.study.quadratic->delta, 0);
  EXPECT_EQ(o.study.quadratic->realRoots, std::vector<Real>{Rational(-1, 10)});
  EXPECT_EQ(o.study.window.fields[1], "Il existe 2 racines réelles");
  EXPECT_EQ(o.study.windowAgrees, false);
  EXPECT_EQ(StudyTrinomial("1", "-3", "2", ",").study.windowAgrees, true);
}

}  // namespace
}  // namespace solveur::study
