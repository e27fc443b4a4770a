// --study through the real binary: the French text, the JSON object, JSON
// Lines in batch mode, and the window's errors in each.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/cli/run_tool.h"

namespace {

// Integer coefficients whose discriminant is not a perfect square take the lesson through its
// longest forms: Δ = 36 + 52 = 88 and √88 = 2√22, so each root is shown both as an exact radical
// and as a value rounded to three decimals. With β = −22 below zero and a above it, the sign table
// has two zeros.
TEST(Study, PrintsTheLessonInFrench) {
  const ToolRun run = RunCli({"--decimal-mark", ",", "--study", "1", "6", "-13"});
  EXPECT_EQ(run.exitCode, 0);
  // The comparison covers every byte, so a reworded sentence, a changed blank in the tables or an
  // ASCII hyphen in place of the − sign fails it.
  EXPECT_EQ(run.err, "");
  // The whole lesson, each step with its substitutions.
  EXPECT_EQ(run.out,
            "Étude du trinôme f(x) = x² + 6x − 13 et de l'équation f(x) = 0\n"
            "a = 1 ; b = 6 ; c = −13\n"
            "Les valeurs précédées de ≈ sont arrondies au millième.\n"
            "Discriminant :\n"
            "Δ = b² − 4ac = 6² − 4 × 1 × (−13) = 36 + 52 = 88\n"
            "Δ > 0 : l'équation a deux solutions réelles distinctes.\n"
            "Solutions :\n"
            "√Δ = √88 = 2√22 ≈ 9,381\n"
            "x₁ = (−b − √Δ)/(2a) = (−6 − 2√22)/2 = −3 − √22 ≈ −7,690\n"
            "x₂ = (−b + √Δ)/(2a) = (−6 + 2√22)/2 = −3 + √22 ≈ 1,690\n"
            "𝒮 = {−3 − √22 ; −3 + √22}\n"
            "Somme et produit des racines :\n"
            "x₁ + x₂ = −b/a = −6\n"
            "x₁ × x₂ = c/a = −13\n"
            "Forme canonique :\n"
            "α = −b/(2a) = −6/2 = −3\n"
            "β = −Δ/(4a) = −88/4 = −22\n"
            "f(x) = a(x − α)² + β = (x + 3)² − 22\n"
            "Sommet et axe de symétrie :\n"
            "Le sommet de la parabole est S(−3 ; −22) ; son axe de symétrie est la droite "
            "d'équation x = −3.\n"
            "a > 0 : la parabole est tournée vers le haut ; f admet un minimum égal à −22, atteint "
            "en x = −3.\n"
            "Forme factorisée :\n"
            "f(x) = a(x − x₁)(x − x₂) = (x + 3 + √22)(x + 3 − √22)\n"
            "Tableau de signes :\n"
            "  x    │ −∞     −3 − √22     −3 + √22     +∞\n"
            "  f(x) │     +     0      −     0      +\n"
            "f(x) est du signe de a (positif) à l'extérieur des racines et du signe contraire "
            "entre elles.\n"
            "Inéquations :\n"
            "f(x) > 0 ⇔ x ∈ ]−∞ ; −3 − √22[ ∪ ]−3 + √22 ; +∞[\n"
            "f(x) ≥ 0 ⇔ x ∈ ]−∞ ; −3 − √22] ∪ [−3 + √22 ; +∞[\n"
            "f(x) < 0 ⇔ x ∈ ]−3 − √22 ; −3 + √22[\n"
            "f(x) ≤ 0 ⇔ x ∈ [−3 − √22 ; −3 + √22]\n"
            "Tableau de variations :\n"
            "  x │ −∞     −3      +∞\n"
            "  f │     ↘  −22  ↗\n");
}

// Here the roots are rational: Δ = 1 + 48 = 49, whose root is 7, so they are (1 − 7)/4 = −3/2 and
// (1 + 7)/4 = 2. A fraction carries a "decimal" beside its "rational", written with the chosen
// mark, while the integer 2 has its "rational" alone.
TEST(Study, JsonHoldsTheFixedKeys) {
  const ToolRun run = RunCli({"--decimal-mark", ".", "--study", "--json", "2", "-1", "-6"});
  EXPECT_EQ(run.exitCode, 0);
  // Comparing the text itself rather than a parsed object also fixes the order of the keys and the
  // blanks between them.
  EXPECT_TRUE(run.out.starts_with(
      R"({"a": "2", "b": "-1", "c": "-6", "degree": 2, "delta": "49", "roots": [{"rational": "-3/2", "decimal": "-1.5"}, {"rational": "2"}], "sum": "1/2", "product": "-3", "vertex": {"x": "1/4", "y": "-49/8"}, "extremum": "minimum", "signs": [["-inf", {"rational": "-3/2", "decimal": "-1.5"}, "+"], [{"rational": "-3/2", "decimal": "-1.5"}, {"rational": "2"}, "-"], [{"rational": "2"}, "+inf", "+"]], )"))
      << run.out;
  // The inequalities' sets, each end closed or not: f(x) ≥ 0 and f(x) < 0.
  EXPECT_NE(
      run.out.find(
          R"(">=": [{"from": "-inf", "to": {"rational": "-3/2", "decimal": "-1.5"}, "from_closed": false, "to_closed": true}, {"from": {"rational": "2"}, "to": "+inf", "from_closed": true, "to_closed": false}], "<": [{"from": {"rational": "-3/2", "decimal": "-1.5"}, "to": {"rational": "2"}, "from_closed": false, "to_closed": false}], )"),
      std::string::npos)
      << run.out;
  EXPECT_NE(run.out.find(R"("window_agrees": true)"), std::string::npos);
  // The object closes on an array and ends with a single line feed, which the batch mode below
  // relies on to keep one object per line.
  EXPECT_TRUE(run.out.ends_with("]}\n"));
}

// A coefficient the window rejects: its error box text and no study.
TEST(Study, TheWindowsErrorAndNoStudy) {
  // With a comma as the mark, the dot makes "0.5" unreadable. In text mode the message goes to
  // standard error and standard output stays empty.
  const ToolRun text = RunCli({"--decimal-mark", ",", "--study", "1", "0.5", "1"});
  EXPECT_EQ(text.exitCode, 1);
  EXPECT_EQ(text.out, "");
  EXPECT_EQ(text.err, "'0.5' n'est pas une valeur en virgule flottante correcte.\n");
  // 1E400 is well formed but beyond the largest double, about 1.8E308, so it gives the overflow
  // kind and not the conversion one. With --json the error is itself an object on standard output,
  // and the exit code is still 1.
  const ToolRun json = RunCli({"--decimal-mark", ",", "--study", "--json", "1", "1E400", "1"});
  EXPECT_EQ(json.exitCode, 1);
  EXPECT_EQ(json.out,
            R"({"error": {"kind": "EOverflow", "message": "Débordement en virgule flottante."}})"
            "\n");
}

// One object per line, whatever the line holds.
TEST(Study, BatchWritesJsonLines) {
  // Four cases in one input: a double root, three zeros, a field that is not a number, and a line
  // with a field missing. The exit code stays 0 although two lines are refused, unlike a single
  // refused equation or the LaTeX batch.
  const ToolRun run = RunCli({"--decimal-mark", ",", "--study", "--json"},
                             "1\t0,2\t0,01\n0\t0\t0\nx\t1\t1\n1\t2\n");
  EXPECT_EQ(run.exitCode, 0);
  std::vector<std::string> lines;
  // Cuts after each line feed, so text left after the last one would not be counted as a line.
  for (std::size_t at = 0, end; (end = run.out.find('\n', at)) != std::string::npos; at = end + 1)
    lines.push_back(run.out.substr(at, end - at));
  // An ASSERT, because the checks below index lines[0] to lines[3] and must not run on a shorter
  // vector.
  ASSERT_EQ(lines.size(), 4u) << run.out;
  EXPECT_TRUE(lines[0].starts_with(
      R"({"a": "1", "b": "1/5", "c": "1/100", "degree": 2, "delta": "0", "roots": [{"rational": "-1/10", "decimal": "-0,1"}])"))
      << lines[0];
  // The exact discriminant is 1/25 − 4/100 = 0, hence the single root −1/10. Neither 0,2 nor 0,01
  // has an exact binary form, and the flag is expected to differ here from the integer case above.
  EXPECT_NE(lines[0].find(R"("window_agrees": false)"), std::string::npos);
  // At degree 0 "roots" directly follows "degree": there is no "delta" key, and the word "all"
  // replaces the array.
  EXPECT_TRUE(lines[1].starts_with(R"({"a": "0", "b": "0", "c": "0", "degree": 0, "roots": "all")"))
      << lines[1];
  // 0 = 0: no x with f(x) > 0, every x with f(x) ≥ 0.
  EXPECT_NE(lines[1].find(R"("inequalities": {">": [], ">=": [{"from": "-inf", "to": "+inf", )"),
            std::string::npos)
      << lines[1];
  EXPECT_EQ(
      lines[2],
      R"({"error": {"kind": "EConvertError", "message": "'x' n'est pas une valeur en virgule flottante correcte."}})");
  // A wrong number of fields has its own kind, "input", apart from the EConvertError of a field
  // that cannot be read.
  EXPECT_EQ(lines[3],
            "{\"error\": {\"kind\": \"input\", \"message\": \"2 champs au lieu de 3 (a, b et c "
            "séparés par des tabulations)\"}}");
}

// --plot writes the parabola, or says why not and leaves the file as it was.
TEST(Study, PlotWritesTheParabola) {
  // The file starts with other contents, so finding "<svg " at its very beginning shows that they
  // were replaced and not appended to.
  const TempFile svg("before");
  const ToolRun run =
      RunCli({"--decimal-mark", ",", "--study", "--plot", svg.path(), "1", "-3", "2"});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_TRUE(svg.Read().starts_with("<svg ")) << svg.Read().substr(0, 80);
  EXPECT_NE(svg.Read().find("</svg>"), std::string::npos);

  // For a = 0, the straight line.
  const TempFile line("before");
  const ToolRun linear = RunCli({"--study", "--plot", line.path(), "0", "1", "1"});
  EXPECT_EQ(linear.exitCode, 0);
  EXPECT_EQ(linear.err, "");
  EXPECT_TRUE(linear.out.starts_with("Étude de l'équation x + 1 = 0\n")) << linear.out;
  // The apostrophe of "d'équation" must come out as an XML entity inside the title.
  EXPECT_NE(
      line.Read().find("<title id=\"parabole-titre\">Droite d&apos;équation y = x + 1</title>"),
      std::string::npos)
      << line.Read().substr(0, 400);

  const TempFile kept("before");
  // The third coefficient is 10^−1201, whose exact fraction has a denominator of 1202 digits. It
  // is read as a number, so the failure comes from the drawing and not from the conversion.
  const ToolRun tooLong =
      RunCli({"--study", "--plot", kept.path(), "1", "1", "0." + std::string(1200, '0') + "1"});
  EXPECT_EQ(tooLong.exitCode, 1);
  EXPECT_EQ(tooLong.err, "solveur-cli : --plot " + kept.path() +
                             " : pas de courbe à tracer : une valeur est trop longue\n");
  EXPECT_NE(tooLong.out.find("trop longue"), std::string::npos) << tooLong.out;
  EXPECT_EQ(kept.Read(), "before");
}

// LaTeX in batch mode: one document; a refused line is named by its number
// alone, what it held said on standard error, so that no typed text reaches
// LaTeX.
TEST(Study, LatexBatchIsOneDocument) {
  // The second line holds a real LaTeX command, which would act if it were copied into the
  // document. The third, with a = 0, shows that the lines after a refused one are still studied.
  const ToolRun run = RunCli({"--decimal-mark", ",", "--study", "--latex"},
                             "1\t6\t-13\n\\input{x}\t1\t1\n0\t2\t-3\n");
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_TRUE(run.out.starts_with("\\documentclass")) << run.out.substr(0, 80);
  // The document is closed properly even though a line was refused and the exit code is 1.
  EXPECT_TRUE(run.out.ends_with("\\end{document}\n"));
  EXPECT_NE(run.out.find("$f(x) = x^{2} + 6x - 13$"), std::string::npos);
  EXPECT_NE(run.out.find("\\subsection*{Ligne 2~: pas d'étude}"), std::string::npos);
  EXPECT_NE(run.out.find("$2x - 3 = 0$"), std::string::npos);
  EXPECT_EQ(run.out.find("\\input{x}"), std::string::npos);
  EXPECT_EQ(run.err,
            "solveur-cli : ligne 2 : '\\input{x}' n'est pas une valeur en virgule flottante "
            "correcte.\n");
}

TEST(Study, LatexFragmentNamesItsPackages) {
  const ToolRun run =
      RunCli({"--decimal-mark", ".", "--study", "--latex-fragment", "2", "-1", "-6"});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_TRUE(
      run.out.starts_with("% Écrit par Solveur. Paquets demandés, dans le préambule :\n"
                          "%   \\usepackage[T1]{fontenc}\n"
                          "%   \\usepackage{amsmath,amssymb}\n"
                          "%   \\usepackage{tkz-tab}  % (charge aussi TikZ, qui trace la courbe)\n"
                          "\\subsection*{"))
      << run.out.substr(0, 200);
  EXPECT_EQ(run.out.find("\\begin{document}"), std::string::npos);
  // 2x² − x − 6 is positive outside −3/2 and 2 and negative between them; each z marks a zero, and
  // the empty first and last entries stand under the two infinities.
  EXPECT_NE(run.out.find("\\tkzTabLine{, +, z, -, z, +, }"), std::string::npos);
  EXPECT_NE(run.out.find("\\begin{center}\n\\begin{tikzpicture}"), std::string::npos);
}

// The same seed, the same sheet; without one, the seed drawn is written at
// the top, so that the sheet can be made again.
TEST(Worksheet, TheSeedMakesTheSheet) {
  const ToolRun one = RunCli({"--decimal-mark", ",", "--worksheet", "3", "--seed", "1"});
  EXPECT_EQ(one.exitCode, 0);
  EXPECT_TRUE(one.out.starts_with("% Écrit par solveur-cli --worksheet 3 --seed 1\n")) << one.out;
  // Pins what seed 1 draws: a change in the order or number of random draws would alter sheets
  // already made from a seed. With c = 0 the equation factors as −2x(x + 2) = 0, which is why no
  // discriminant is needed.
  EXPECT_NE(one.out.find("\\paragraph{Exercice 1~:}\nRésoudre dans $\\mathbb{R}$, sans calculer de "
                         "discriminant, l'équation $- 2x^{2} - 4x = 0$."),
            std::string::npos);
  EXPECT_EQ(RunCli({"--decimal-mark", ",", "--worksheet", "3", "--seed", "1"}).out, one.out);
  const ToolRun drawn = RunCli({"--decimal-mark", ",", "--worksheet", "3"});
  const std::string head = "% Écrit par solveur-cli --worksheet 3 --seed ";
  // An ASSERT, since the seed is cut out at head.size(), which means nothing if the line begins
  // otherwise.
  ASSERT_TRUE(drawn.out.starts_with(head));
  // Takes what lies between the head and the line feed, as "1" would be for the first sheet above.
  // This works because the seed ends the line when no --kinds or part option follows it.
  const std::string seed = drawn.out.substr(head.size(), drawn.out.find('\n') - head.size());
  EXPECT_EQ(RunCli({"--decimal-mark", ",", "--worksheet", "3", "--seed", seed}).out, drawn.out);
}

// The kinds asked and the part asked reach the sheet: four sign studies,
// without their key, and the first line that writes it again.
TEST(Worksheet, KindsAndPartReachTheSheet) {
  const ToolRun run = RunCli({"--decimal-mark", ",", "--worksheet", "4", "--seed", "1", "--kinds",
                              "signe", "--statements"});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_TRUE(run.out.starts_with(
      "% Écrit par solveur-cli --worksheet 4 --seed 1 --kinds signe --statements\n"))
      << run.out;
  // Counts the statements by their opening words, moving one byte past each match so that the
  // search advances.
  std::size_t signs = 0;
  for (std::size_t at = run.out.find("Étudier le signe de"); at != std::string::npos;
       at = run.out.find("Étudier le signe de", at + 1))
    ++signs;
  EXPECT_EQ(signs, 4U);
  EXPECT_EQ(run.out.find("Corrigé"), std::string::npos);
}

}  // namespace
