/*
 * Checks when an error message gains a full stop in its box, and which exception classes derive
 * from which.
 */
#include <gtest/gtest.h>

#include "solver/errors.h"

namespace {

// The last character alone decides, by its code against "." (0x2E): "-" (0x2D) stays bare, "/"
// (0x2F) gains the stop. An empty message stays empty.
TEST(ErrorBoxText, AFullStopOnlyAfterACharacterAboveTheFullStop) {
  const struct {
    const char *message, *box;
  } cases[] = {
      {"'abc' n'est pas une valeur en virgule flottante correcte",
       "'abc' n'est pas une valeur en virgule flottante correcte."},
      {"", ""},
      {"Fin !", "Fin !"},
      {"(x)", "(x)"},
      {"blanc ", "blanc "},
      {"déjà.", "déjà."},
      {"a,", "a,"},
      {"a-", "a-"},
      {"1/", "1/."},  // "/" comes right after "."
      {"0", "0."},
      {"zéro é", "zéro é."},
      {"fin\n", "fin\n"},
  };
  for (const auto& [message, box] : cases)
    EXPECT_EQ(solveur::ErrorBoxText(message), box) << message;
}

TEST(ErrorKinds, FormATreeUnderException) {
  const solveur::EOverflow overflow("Débordement en virgule flottante");
  EXPECT_NE(dynamic_cast<const solveur::EMathError*>(&overflow), nullptr);
  EXPECT_NE(dynamic_cast<const solveur::EExternal*>(&overflow), nullptr);
  const solveur::EConvertError convert("x");
  // Seen through the base class, as a handler for Exception would get it.
  const solveur::Exception& error = convert;
  EXPECT_EQ(dynamic_cast<const solveur::EExternal*>(&error), nullptr);
  EXPECT_STREQ(solveur::EAbort("").KindName(), "EAbort");
}

}  // namespace
