#include "cli/study_mode.h"

#include <filesystem>
#include <fstream>
#include <new>
#include <system_error>

#include "cli/batch.h"
#include "solver/decimal_mark.h"
#include "solver/failure.h"
#include "study/json_printer.h"
#include "study/study.h"
#include "study/svg_printer.h"
#include "study/text_printer.h"

namespace solveur::cli {
namespace {

void AppendLines(const study::Study& s, std::string& out) {
  for (const std::string& line : study::StudyLines(s)) {
    out += line;
    out += '\n';
  }
}

// Writes `contents` beside `path`, then puts it in its place: a failure
// leaves what was there before. The reason of a failure, or "".
std::string WriteWhole(const std::string& path, const std::string& contents) {
  const std::filesystem::path target(std::u8string(path.begin(), path.end()));
  std::filesystem::path temporary = target;
  temporary += ".part";
  {
    std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
    if (!file) return "impossible de créer le fichier";
    file << contents;
    file.close();
    if (!file) {
      std::error_code ignored;
      std::filesystem::remove(temporary, ignored);
      return "écriture impossible";
    }
  }
  std::error_code error;
  std::filesystem::rename(temporary, target, error);
  if (!error) return "";
  std::filesystem::remove(temporary, error);
  return "impossible de remplacer le fichier";
}

}  // namespace

int RunStudySingle(const std::string& a, const std::string& b, const std::string& c, bool json,
                   const std::optional<std::string>& plot, std::ostream& out, std::ostream& err) {
  const study::StudyOutcome outcome = study::StudyTrinomial(a, b, c, DecimalMark());
  if (!outcome.Studied()) {
    if (json) {
      out << study::ErrorJson(outcome.error, outcome.message) << '\n';
    } else {
      out.flush();
      err << ErrorBoxText(outcome.message) << '\n';
    }
    return 1;
  }
  std::string text;
  if (json) {
    text = study::StudyJson(outcome.study) + '\n';
  } else {
    AppendLines(outcome.study, text);
  }
  out << text;
  if (!plot) return 0;
  const std::string svg = study::ParabolaSvg(outcome.study);
  std::string failure = svg.empty() ? "pas de parabole à tracer : " +
                                          std::string(outcome.study.degree < 2
                                                          ? "l'équation n'est pas du second degré"
                                                          : "une valeur est trop longue")
                                    : WriteWhole(*plot, svg);
  if (failure.empty()) return 0;
  out.flush();
  err << "solveur-cli : --plot " << *plot << " : " << failure << '\n';
  return 1;
}

void StudyLine(std::string_view line, bool json, std::string& out) {
  const LineFields fields = SplitLine(line);
  if (!fields.error.empty()) {
    out += json ? study::ErrorJson("input", fields.error) : "error: " + fields.error + "\n";
    return;
  }
  try {
    const study::StudyOutcome outcome =
        study::StudyTrinomial(fields.texts[0], fields.texts[1], fields.texts[2], DecimalMark());
    if (json) {
      out += outcome.Studied() ? study::StudyJson(outcome.study)
                               : study::ErrorJson(outcome.error, outcome.message);
    } else if (outcome.Studied()) {
      AppendLines(outcome.study, out);
    } else {
      out += std::string(KindName(outcome.error)) + ": " + ErrorBoxText(outcome.message) + "\n";
    }
  } catch (const std::bad_alloc&) {
    constexpr std::string_view kNoMemory = "mémoire insuffisante pour cette ligne";
    out += json ? study::ErrorJson("memory", kNoMemory) : "error: " + std::string(kNoMemory) + "\n";
  }
}

int RunStudyBatch(int in, int out, bool json) {
  return RunLines(
      in, out, [json](std::string_view line, std::string& text) { StudyLine(line, json, text); });
}

}  // namespace solveur::cli
