/*
 * Turns a finished study, or an error, into one JSON object by passing a single JsonWriter down
 * through small helpers, each of which writes exactly one value or a run of members. StudyMembers
 * sets the order of the members and shares one ValueJson among the helpers, so that a number met
 * again is copied rather than computed again. Optional parts of the study add their members only
 * when they are present. A helper that writes a value expects its Key, or an open array, to be in
 * place already.
 */
#include "study/print/json_printer.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "study/exercise/method.h"
#include "study/numbers/decimal.h"
#include "study/print/exact_text.h"
#include "study/print/text_printer.h"
#include "study/solution_set.h"

namespace solveur::study {
namespace {

// Rationals are JSON strings, not numbers, so that 1/3 or a very long integer loses nothing in a
// reader that parses numbers as floating point.
void RationalJson(JsonWriter& w, const Rational& q) { w.String(JsonRational(q)); }

// Each value's JSON written once, then copied: a root is a bound of the sign
// table and of the sets of up to four inequalities, and its decimal is the
// dearest part of it.
class ValueJson {
 public:
  // The mark is kept as a view: its characters must outlive this object.
  explicit ValueJson(std::string_view mark) : mark_(mark) {}

  // The value is built in a writer of its own, so that the copy kept holds no separator belonging
  // to its first place; Written then adds the ", " that each later place needs. The lookup is a
  // linear search by equality.
  void Write(JsonWriter& w, const Real& x) {
    auto found = std::find_if(written_.begin(), written_.end(),
                              [&](const auto& entry) { return entry.first == x; });
    if (found == written_.end()) {
      JsonWriter one;
      WriteNew(one, x);
      // emplace returns the new entry's position, which stays right even when the vector has moved
      // its storage; the earlier `found` would not.
      found = written_.emplace(written_.end(), x, one.Take());
    }
    w.Written(found->second);
  }

 private:
  void WriteNew(JsonWriter& w, const Real& x) const;

  std::string_view mark_;
  std::vector<std::pair<Real, std::string>> written_;
};

// p + s√r as {"rational": p, "sqrt_factor": s, "sqrt_of": r}, the last two
// for an irrational value only, with the decimal the text shows beside a
// value that is not whole.
void ValueJson::WriteNew(JsonWriter& w, const Real& x) const {
  // For (1 + √5)/2 the members are "rational": "1/2", "sqrt_factor": "1/2" and "sqrt_of": "5",
  // then the decimal. For 3 there is "rational": "3" alone.
  w.BeginObject().Key("rational");
  RationalJson(w, x.rational);
  if (!x.IsRational()) {
    RationalJson(w.Key("sqrt_factor"), x.sqrtFactor);
    w.Key("sqrt_of").String(x.sqrtOf.str());
  }
  if (!IsWhole(x)) w.Key("decimal").String(Decimal(x, mark_));
  w.EndObject();
}

// An infinite end is a bare string and a finite one an object, so a reader can tell them apart by
// type.
void BoundJson(JsonWriter& w, const Bound& bound, ValueJson& values) {
  switch (bound.kind) {
    case Bound::Kind::kMinusInfinity:
      w.String("-inf");
      return;
    case Bound::Kind::kPlusInfinity:
      w.String("+inf");
      return;
    case Bound::Kind::kFinite:
      values.Write(w, bound.value);
      return;
  }
  // Reached only by a kind outside the enumeration; the null still gives a Key already written its
  // value.
  w.Null();
}

// Each interval is a triple without keys, [from, to, sign], in the order of the table.
void SignsJson(JsonWriter& w, const std::vector<SignInterval>& signs, ValueJson& values) {
  w.BeginArray();
  for (const SignInterval& s : signs) {
    w.BeginArray();
    BoundJson(w, s.from, values);
    BoundJson(w, s.to, values);
    w.String(s.sign == Sign::kPositive ? "+" : s.sign == Sign::kNegative ? "-" : "0");
    w.EndArray();
  }
  w.EndArray();
}

// [intervals], each {"from": …, "to": …, "from_closed": …, "to_closed": …}.
void SetJson(JsonWriter& w, const SolutionSet& set, ValueJson& values) {
  // An empty set is written as [], not null.
  w.BeginArray();
  for (const Interval& i : set) {
    w.BeginObject();
    BoundJson(w.Key("from"), i.from, values);
    BoundJson(w.Key("to"), i.to, values);
    w.Key("from_closed").Bool(i.fromClosed).Key("to_closed").Bool(i.toClosed);
    w.EndObject();
  }
  w.EndArray();
}

// {">": [intervals], ">=": …, "<": …, "<=": …}.
void InequalitiesJson(JsonWriter& w, const std::vector<SignInterval>& signs, ValueJson& values) {
  // The four sets are derived from the same sign table as "signs", so the two members cannot
  // disagree. The members come in the order of kInequalities.
  w.BeginObject();
  for (const Comparison comparison : kInequalities) {
    SetJson(w.Key(comparison == Comparison::kGreater          ? ">"
                  : comparison == Comparison::kGreaterOrEqual ? ">="
                  : comparison == Comparison::kLess           ? "<"
                                                              : "<="),
            SolutionSetOf(signs, comparison), values);
  }
  w.EndObject();
}

// {"text": as typed, "relation": of the reduced form, "reduced": {"a", "b",
// "c"}, "solution_set": [intervals]}.
void ExerciseJson(JsonWriter& w, const Study& study, ValueJson& values) {
  // The exercise must be present; StudyMembers tests it before calling.
  const exercise::Exercise& e = *study.exercise;
  w.BeginObject().Key("text").String(e.text);
  w.Key("relation").String(exercise::RelationName(e.reducedRelation));
  w.Key("reduced").BeginObject();
  RationalJson(w.Key("a"), e.reduced[0]);
  RationalJson(w.Key("b"), e.reduced[1]);
  RationalJson(w.Key("c"), e.reduced[2]);
  w.EndObject();
  // The method is chosen here from the exercise itself, not read from the study.
  w.Key("method").String(exercise::MethodName(exercise::ChooseMethod(e).method));
  SetJson(w.Key("solution_set"), ExerciseSolutions(study), values);
  w.EndObject();
}

// Needs both `quadratic` and `coefficients` to be set, as both are dereferenced without a test.
void Quadratic(JsonWriter& w, const Study& study, ValueJson& values) {
  const QuadraticStudy& q = *study.quadratic;
  RationalJson(w.Key("delta"), q.delta);
  w.Key("roots").BeginArray();
  // Complex roots are {"re", "im"} objects whose parts have the same form as a real root; real
  // roots stand directly in the array.
  if (q.rootsKind == RootsKind::kComplexPair) {
    for (const Complex& z : q.complexRoots) {
      w.BeginObject();
      values.Write(w.Key("re"), z.re);
      values.Write(w.Key("im"), z.im);
      w.EndObject();
    }
  } else {
    for (const Real& x : q.realRoots) values.Write(w, x);
  }
  w.EndArray();
  RationalJson(w.Key("sum"), q.sum);
  RationalJson(w.Key("product"), q.product);
  w.Key("vertex").BeginObject();
  RationalJson(w.Key("x"), q.vertexX);
  RationalJson(w.Key("y"), q.vertexY);
  w.EndObject();
  w.Key("extremum").String(study.aPositive ? "minimum" : "maximum");
  SignsJson(w.Key("signs"), q.signs, values);
  InequalitiesJson(w.Key("inequalities"), q.signs, values);
  w.Key("canonical").BeginObject();
  RationalJson(w.Key("a"), (*study.coefficients)[0]);
  RationalJson(w.Key("alpha"), q.vertexX);
  RationalJson(w.Key("beta"), q.vertexY);
  w.EndObject();
  // `up` tells whether the curve rises before the vertex, which it does when a is negative. For
  // −x² + 4x, with its vertex at x = 2, this gives ["-inf", "2", "increasing"] and ["2", "+inf",
  // "decreasing"].
  const bool up = !study.aPositive;
  w.Key("variations").BeginArray();
  RationalJson(w.BeginArray().String("-inf"), q.vertexX);
  w.String(up ? "increasing" : "decreasing").EndArray();
  RationalJson(w.BeginArray(), q.vertexX);
  w.String("+inf").String(up ? "decreasing" : "increasing").EndArray();
  w.EndArray();
}

void Linear(JsonWriter& w, const LinearStudy& l, ValueJson& values) {
  // The key is written before the switch, so each case must write exactly one value: an array of
  // one root, the string "all", or an empty array.
  w.Key("roots");
  switch (l.solutions) {
    case LinearStudy::Solutions::kOne:
      values.Write(w.BeginArray(), l.root);
      w.EndArray();
      break;
    case LinearStudy::Solutions::kAll:
      w.String("all");
      break;
    case LinearStudy::Solutions::kNone:
      w.BeginArray().EndArray();
      break;
  }
  SignsJson(w.Key("signs"), l.signs, values);
  InequalitiesJson(w.Key("inequalities"), l.signs, values);
}

void ErrorObject(JsonWriter& w, std::string_view kind, std::string_view message) {
  w.BeginObject().Key("kind").String(kind).Key("message").String(message).EndObject();
}

}  // namespace

void StudyMembers(JsonWriter& w, const Study& study, const outline::Document& lesson,
                  const PrintSettings& settings) {
  // One cache serves the exercise, the roots, the signs and the inequalities; it lasts for this
  // call only.
  ValueJson values(settings.mark);
  if (study.exercise) ExerciseJson(w.Key("exercise"), study, values);
  if (study.coefficients) {
    // The coefficients are written in the order a, b, c, zeros included.
    const auto& [a, b, c] = *study.coefficients;
    RationalJson(w.Key("a"), a);
    RationalJson(w.Key("b"), b);
    RationalJson(w.Key("c"), c);
  } else {
    // A value too long to study is left out; those that are not stay.
    for (std::size_t i = 0; i < 3; ++i)
      if (study.tooLong.known[i])
        RationalJson(w.Key(std::string(1, "abc"[i])), *study.tooLong.known[i]);
  }
  w.Key("degree").Integer(study.degree);
  // The sum is read on the strength of the axis alone, so the two must be set together. The vertex
  // has only its x here.
  if (study.tooLong.axis) {
    RationalJson(w.Key("sum"), *study.tooLong.sum);
    w.Key("vertex").BeginObject();
    RationalJson(w.Key("x"), *study.tooLong.axis);
    w.EndObject();
  }
  // Quadratic writes "extremum" itself; this covers a second-degree study without that part, where
  // the sign of a is still enough, and keeps the key from appearing twice.
  if (study.degree == 2 && !study.quadratic)
    w.Key("extremum").String(study.aPositive ? "minimum" : "maximum");
  if (study.quadratic) Quadratic(w, study, values);
  if (study.linear) Linear(w, *study.linear, values);
  // This key is present in every study: null stands for no comparison, which is not the same as
  // false.
  w.Key("window_agrees");
  if (study.windowAgrees) {
    w.Bool(*study.windowAgrees);
  } else {
    w.Null();
  }
  // The fields are written even when the window reports an error, which then follows them.
  if (study.windowAsked) {
    w.Key("window").BeginObject().Key("fields").BeginArray();
    for (const std::string& field : study.window.fields) w.String(field);
    w.EndArray();
    if (study.window.error != ErrorKind::kNone)
      ErrorObject(w.Key("error"), KindName(study.window.error), ErrorBoxText(study.window.message));
    w.EndObject();
  }
  // Names the values left out, so that a missing member can be told from one that does not apply.
  if (study.tooLong.Any()) {
    w.Key("too_long").BeginArray();
    for (const std::string& name : study.tooLong.values) w.String(name);
    w.EndArray();
  }
  w.Key("text").BeginArray();
  for (const std::string& line : OutlineLines(lesson, settings)) w.String(line);
  w.EndArray();
}

// Take requires every object to be ended, hence EndObject before it.
std::string StudyJson(const Study& study, const outline::Document& lesson,
                      const PrintSettings& settings) {
  JsonWriter w;
  w.BeginObject();
  StudyMembers(w, study, lesson, settings);
  return w.EndObject().Take();
}

std::string ErrorJson(std::string_view kind, std::string_view message) {
  JsonWriter w;
  ErrorObject(w.BeginObject().Key("error"), kind, message);
  return w.EndObject().Take();
}

// Column 0 means no particular place in the text and becomes null; another column is written as it
// is.
std::string ExerciseErrorJson(const exercise::ReadError& error) {
  JsonWriter w;
  w.BeginObject().Key("error").BeginObject().Key("kind").String("exercise");
  w.Key("message").String(ErrorBoxText(error.message)).Key("column");
  if (error.column == 0) {
    w.Null();
  } else {
    w.Integer(static_cast<long long>(error.column));
  }
  return w.EndObject().EndObject().Take();
}

// KindName turns the kind into text, so the inner call picks the overload for strings and does not
// call itself.
std::string ErrorJson(ErrorKind kind, std::string_view message) {
  return ErrorJson(KindName(kind), ErrorBoxText(message));
}

}  // namespace solveur::study
