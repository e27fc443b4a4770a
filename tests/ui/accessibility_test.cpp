// What a screen reader is told of each control, read through Qt's
// accessibility interface.
#include <QAccessible>
#include <QLabel>

#include "tests/ui/form_fixture.h"
#include "tests/ui/ui_test_main.h"

// Builds a new TForm1 for each check without showing it, finds a control by its object name and
// compares what QAccessible reports with the expected texts. Qt Test pairs controls_data with
// controls by name and runs the latter once per row, so the columns and the QFETCH lines must
// agree in name and type. The last test puts a result in a field and reads it back as an
// accessible value.
class AccessibilityTest : public QObject {
  Q_OBJECT

 private slots:
  void controls_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");  // the hint, where the control has one
    QTest::addColumn<QString>("label");        // the label tied to it, if any
    // clang-format off
    QTest::newRow("a") << "Coeff_a" << "Coefficient a" << "Saisir ici la valeur numérique de a." << "";
    QTest::newRow("b") << "Coeff_b" << "Coefficient b" << "Saisir ici la valeur numérique de b." << "";
    QTest::newRow("c") << "Coeff_c" << "Coefficient c" << "Saisir ici la valeur numérique de c." << "";
    QTest::newRow("delta") << "Afficheur1" << "Discriminant"
                           << "Le discriminant b² − 4ac, arrondi au millième" << "Label7";
    QTest::newRow("verdict") << "Afficheur2" << "Verdict" << "Combien de racines, et de quelle nature"
                             << "Label10";
    QTest::newRow("root 1") << "Afficheur3" << "Racine 1"
                            << "La première racine ; pour des racines complexes : partie réelle, +i, "
                               "partie imaginaire"
                            << "Label11";
    QTest::newRow("root 2") << "Afficheur4" << "Racine 2"
                            << "La seconde racine ; pour des racines complexes : partie réelle, -i, "
                               "partie imaginaire"
                            << "Label9";
    QTest::newRow("solve") << "Resolution" << "Résolution" << "Recherche des racines du polynôme d'ordre 2" << "";
    QTest::newRow("reset") << "Reset" << "Reset" << "Nettoyage des coefficients a; b; c." << "";
    QTest::newRow("quit") << "Fin" << "Fin" << "Sortir du programme" << "";
    // clang-format on
  }

  void controls() {
    QFETCH(QString, control);
    QFETCH(QString, name);
    QFETCH(QString, description);
    QFETCH(QString, label);
    solveur::TForm1 form;
    QWidget* widget = form.findChild<QWidget*>(control);
    QVERIFY(widget);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    QVERIFY(accessible);
    QCOMPARE(accessible->text(QAccessible::Name), name);
    QCOMPARE(accessible->text(QAccessible::Description), description);

    // Each relation is a pair of an interface and its kind. Reducing it to the object name lets a
    // row say "Label7" without holding a pointer into a form that lives for one row.
    QStringList labels;
    for (const auto& [other, relation] : accessible->relations(QAccessible::Label))
      if (other && other->object()) labels << other->object()->objectName();
    // An empty column stands for an empty list, not for a list with one empty string, so a control
    // that gains a label fails its row. A second label beside the expected one fails too, since
    // whole lists are compared.
    QCOMPARE(labels, label.isEmpty() ? QStringList() : QStringList{label});
  }

  void aResultIsReadWithItsValue() {
    solveur::TForm1 form;
    Field(form, "Afficheur3")->setText(QStringLiteral("-0,5+i0,866"));
    QAccessibleInterface* root = QAccessible::queryAccessibleInterface(Field(form, "Afficheur3"));
    // The role is checked along with the value: the field must still be announced as editable
    // text.
    QCOMPARE(root->role(), QAccessible::EditableText);
    QCOMPARE(root->text(QAccessible::Value), QStringLiteral("-0,5+i0,866"));
  }
};

SOLVEUR_UI_TEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
