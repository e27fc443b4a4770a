// The decimal mark, from --decimal-mark or from the user's locale: on Windows
// the regional setting, elsewhere the locale variables.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#if defined(_WIN32)
#include <windows.h>
#endif

#include "tests/cli/run_tool.h"

namespace {

// Each platform has its own table below: the Windows one leaves `env` empty and the other leaves
// `setting` empty.
struct MarkCase {
  const char* what;
  std::vector<std::string> args;
  std::vector<std::string> env;  // outside Windows
  std::wstring setting;          // on Windows: the user's decimal separator, or empty to leave it
  std::string mark;              // the one the tool should read and write
};

#if defined(_WIN32)
// Sets the user's decimal separator, as the regional settings do, and puts
// the old one back.
class UserDecimalSetting {
 public:
  explicit UserDecimalSetting(const std::wstring& value) {
    if (value.empty()) return;
    wchar_t old[16];
    // RegGetValueW takes and returns this size in bytes, not characters.
    DWORD size = sizeof old;
    // If the value cannot be read, previous_ stays empty and the destructor deletes the value
    // instead of restoring one.
    if (RegGetValueW(HKEY_CURRENT_USER, kKey, L"sDecimal", RRF_RT_REG_SZ, nullptr, old, &size) ==
        ERROR_SUCCESS)
      previous_ = old;
    Set(value);
    set_ = true;
  }
  ~UserDecimalSetting() {
    if (!set_) return;
    if (previous_)
      Set(*previous_);
    else
      RegDeleteKeyValueW(HKEY_CURRENT_USER, kKey, L"sDecimal");
  }

 private:
  static constexpr const wchar_t* kKey = L"Control Panel\\International";
  static void Set(const std::wstring& value) {
    // The size is in bytes and includes the terminating NUL: for "," it is (1 + 1) * 2 = 4.
    RegSetKeyValueW(HKEY_CURRENT_USER, kKey, L"sDecimal", REG_SZ, value.c_str(),
                    static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
  }
  std::optional<std::wstring> previous_;
  // Tells "nothing was changed" apart from "changed, with no old value", since previous_ is empty
  // in both cases.
  bool set_ = false;
};
#endif

void PrintTo(const MarkCase& c, std::ostream* os) { *os << c.what; }

class DecimalMark : public testing::TestWithParam<MarkCase> {};

// Written with `mark`, the line solves; written with any other it is rejected.
TEST_P(DecimalMark, ReadsAndWritesWithTheOneMark) {
  const MarkCase& c = GetParam();
  const std::string& m = c.mark;
  const std::string other = m == "." ? "," : ".";
  // With a comma as the mark, the lines are 0,5 0 -0,125 and 0.5 0 1. The first has discriminant 0
  // - 4 * 0,5 * -0,125 = 0,25 and so the roots 0,5 and -0,5.
  const std::string input = "0" + m + "5\t0\t-0" + m + "125\n" + "0" + other + "5\t0\t1\n";
#if defined(_WIN32)
  // Must be alive while the tool runs, because the tool reads the setting itself; leaving the
  // test, even on a failure, puts the old one back.
  const UserDecimalSetting setting(c.setting);
#endif
  const ToolRun run = RunCli(c.args, input, c.env);
  EXPECT_EQ(run.exitCode, 0) << c.what;
  // The rejected second line repeats the results of the first and adds the error, and the exit
  // code is still 0.
  EXPECT_EQ(run.out, "0" + m + "25\tIl existe 2 racines réelles\t0" + m + "5\t-0" + m + "5\t\n" +
                         "0" + m + "25\tIl existe 2 racines réelles\t0" + m + "5\t-0" + m + "5\t" +
                         "EConvertError: '0" + other +
                         "5' n'est pas une valeur en virgule flottante correcte.\n")
      << c.what;
}

#if defined(_WIN32)
// The option rows set a different separator to show that the option wins. A mark outside the BMP
// takes two UTF-16 units yet counts as one character, while ",," really is two and falls back to
// the point.
INSTANTIATE_TEST_SUITE_P(
    Cases, DecimalMark,
    testing::Values(MarkCase{"option comma", {"--decimal-mark", ","}, {}, L".", ","},
                    MarkCase{"option point", {"--decimal-mark", "."}, {}, L",", "."},
                    MarkCase{"option outside ASCII", {"--decimal-mark", "٫"}, {}, L".", "٫"},
                    MarkCase{"setting comma", {}, {}, L",", ","},
                    MarkCase{"setting point", {}, {}, L".", "."},
                    MarkCase{"setting outside ASCII", {}, {}, L"٫", "٫"},
                    MarkCase{"setting outside the BMP", {}, {}, L"𝄞", "𝄞"},
                    MarkCase{"setting of two characters", {}, {}, L",,", "."}));
#else
// LC_ALL overrides LANG, so the row with both expects the point of en_US. Without any locale
// variable the mark is also the point. The rows naming a locale rely on its conventions: a comma
// for fr_FR and "٫" for ar_EG.
INSTANTIATE_TEST_SUITE_P(
    Cases, DecimalMark,
    testing::Values(
        MarkCase{"option comma", {"--decimal-mark", ","}, {}, {}, ","},
        MarkCase{"option point", {"--decimal-mark", "."}, {"LANG=fr_FR.UTF-8"}, {}, "."},
        MarkCase{"option outside ASCII", {"--decimal-mark", "٫"}, {}, {}, "٫"},
        MarkCase{"option of four bytes", {"--decimal-mark", "𝄞"}, {}, {}, "𝄞"},
        MarkCase{"no locale set", {}, {}, {}, "."},
        MarkCase{"French locale", {}, {"LANG=fr_FR.UTF-8"}, {}, ","},
        MarkCase{"LC_ALL before LANG", {}, {"LANG=fr_FR.UTF-8", "LC_ALL=en_US.UTF-8"}, {}, "."},
        MarkCase{"Arabic locale", {}, {"LC_ALL=ar_EG.UTF-8"}, {}, "٫"}));
#endif

}  // namespace
