// "Résolution" solves the three coefficient fields into the four result
// fields, with the locale's decimal mark; "Reset" puts the start-up state back.
#include "tests/ui/form_fixture.h"
#include "tests/ui/ui_test_main.h"

// Fills in the form's fields, clicks its buttons and compares the text then shown. QtTest calls
// solve once for each row that solve_data adds, so the column names and types fetched there must
// match those declared here. resetAfterSolving has no rows: it solves once so that Reset has
// results to clear.
class SolvingTest : public QObject {
  Q_OBJECT

 private slots:
  // The first result is b² - 4ac: 2, 1, -1 gives 1 + 8 = 9, hence the roots (-1 + 3) / 4 = 0,5 and
  // (-1 - 3) / 4 = -1. With a = 0 only the second field expects text.
  void solve_data() {
    QTest::addColumn<QString>("mark");
    QTest::addColumn<QStringList>("coefficients");
    QTest::addColumn<QStringList>("results");
    const char* const real = "Il existe 2 racines réelles";
    const char* const complex = "Il existe 2 racines complexes conjugées";
    const char* const twice = "Il existe 1 racine double X0";
    const struct {
      const char* name;
      const char* a;
      const char* b;
      const char* c;
      const char* shown[4];
    } rows[] = {
        {"start-up coefficients", "1", "0", "0", {"0", twice, "0", "0"}},
        {"two real roots", "2", "1", "-1", {"9", real, "0,5", "-1"}},
        {"rounded root", "3", "-1", "0", {"1", real, "0,333", "0"}},
        {"complex roots", "1", "1", "1", {"-3", complex, "-0,5+i0,866", "-0,5-i0,866"}},
        {"negative a", "-1", "0", "-1", {"-4", complex, "0+i-1", "0-i-1"}},
        {"decimal coefficients", "0,5", "-1,5", "1", {"0,25", real, "2", "1"}},
        {"a is zero", "0", "2", "1", {"", "Le coefficient a = 0 !", "", ""}},
        {"all zero", "0", "0", "0", {"", "! Tous les coefficients sont nuls !", "", ""}},
    };
    // Texts are written with "," and the other mark is put in for the "." rows.
    for (const char* mark : {",", "."}) {
      const auto withMark = [mark](const char* text) {
        return QString::fromStdString(WithMark(text, mark));
      };
      for (const auto& row : rows) {
        QStringList shown;
        for (const char* text : row.shown) shown << withMark(text);
        // The mark in the name keeps the comma and point runs of one case apart in the report.
        QTest::addRow("%s, \"%s\"", row.name, mark)
            << QString::fromUtf8(mark)
            << QStringList{withMark(row.a), withMark(row.b), withMark(row.c)} << shown;
      }
    }
  }

  void solve() {
    QFETCH(QString, mark);
    QFETCH(QStringList, coefficients);
    QFETCH(QStringList, results);
    const DecimalMarkScope scope(mark.toStdString());
    const auto form = ShowForm();
    QVERIFY(form);
    for (int i = 0; i < 3; ++i) Field(*form, kCoefficients[i])->setText(coefficients[i]);
    // Old text in every result field, so that a row expecting an empty one fails unless solving
    // clears it.
    for (const char* name : kResults) Field(*form, name)->setText(QStringLiteral("avant"));

    Click(Button(*form, "Resolution"));

    for (int i = 0; i < 4; ++i) QCOMPARE(Field(*form, kResults[i])->text(), results[i]);
    // Solving must leave the coefficients as they were entered.
    for (int i = 0; i < 3; ++i) QCOMPARE(Field(*form, kCoefficients[i])->text(), coefficients[i]);
    QCOMPARE(QApplication::focusWidget(), Button(*form, "Resolution"));
  }

  void resetAfterSolving() {
    const auto form = ShowForm();
    QVERIFY(form);
    Field(*form, "Coeff_a")->setText(QStringLiteral("2"));
    Field(*form, "Coeff_c")->setText(QStringLiteral("-1"));
    Click(Button(*form, "Resolution"));
    // b still holds the start-up 0, so the discriminant is 0 - 4 × 2 × -1 = 8.
    QCOMPARE(Field(*form, "Afficheur1")->text(), QStringLiteral("8"));

    Click(Button(*form, "Reset"));

    QCOMPARE(FieldTexts(*form), kResetTexts);
    QCOMPARE(QApplication::focusWidget(), Button(*form, "Reset"));
  }
};

SOLVEUR_UI_TEST_MAIN(SolvingTest)
#include "solving_test.moc"
