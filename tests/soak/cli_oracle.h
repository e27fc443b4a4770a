// solveur-cli in batch mode, driven line by line through a pipe: what the
// command-line tool prints for the coefficients the window was given.
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

class CliOracle {
 public:
  explicit CliOracle(const QString& decimalMark);
  ~CliOracle();

  struct Answer {
    QStringList results;  // Afficheur1 … Afficheur4 as the tool carries them
    QString error;        // "" or "<Kind>: <box text>"
  };
  // False when the tool did not answer; `why` then says what happened.
  bool Solve(const QStringList& coefficients, Answer& answer, QString& why);

 private:
  QProcess process_;
  QByteArray pending_;
};
