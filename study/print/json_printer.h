// The study as one JSON object, and the window's rejection as one error
// object: what `solveur-cli --study --json` prints, one line each.
#pragma once

#include <string>
#include <string_view>

#include "study/lesson/outline.h"
#include "study/print/json_writer.h"
#include "study/print/settings.h"
#include "study/study.h"

namespace solveur::study {

// {"a": …, "degree": …, …, "text": [the lines of OutlineLines]} on one line:
// the study's facts, and its outline as the text prints it.
std::string StudyJson(const Study& study, const outline::Document& lesson,
                      const PrintSettings& settings);

// {"error": {"kind": "EConvertError", "message": "… ."}} on one line: the
// kind's name and the window's error box text.
std::string ErrorJson(ErrorKind kind, std::string_view message);
// The same for a failure of the tool's own, its message as it stands.
std::string ErrorJson(std::string_view kind, std::string_view message);

// {"error": {"kind": "exercise", "message": "… .", "column": N}}: an exercise
// that cannot be read, the column null when the text as a whole is at fault.
std::string ExerciseErrorJson(const exercise::ReadError& error);

// The study's members, into an object that `w` has begun, for a caller that
// adds members of its own.
void StudyMembers(JsonWriter& w, const Study& study, const outline::Document& lesson,
                  const PrintSettings& settings);

}  // namespace solveur::study
