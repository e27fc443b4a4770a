/*
 * Holds one tool process for the object's lifetime and exchanges one tab-separated line of
 * coefficients for one tab-separated line of answers. The constructor starts the process without
 * waiting; Solve waits for it, and bytes read past an answer's newline stay in pending_ for the
 * next call.
 */
#include "tests/soak/cli_oracle.h"

CliOracle::CliOracle(const QString& decimalMark) {
  process_.setProgram(QStringLiteral(SOLVEUR_CLI));
  process_.setArguments({QStringLiteral("--decimal-mark"), decimalMark});
  process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  process_.start();
}

CliOracle::~CliOracle() {
  // End of input lets the tool finish by itself; it is killed only after five seconds.
  process_.closeWriteChannel();
  if (!process_.waitForFinished(5000)) process_.kill();
}

bool CliOracle::Solve(const QStringList& coefficients, Answer& answer, QString& why) {
  if (!process_.waitForStarted(5000)) {
    why = QStringLiteral("solveur-cli did not start: ") + process_.errorString();
    return false;
  }
  process_.write(coefficients.join(QLatin1Char('\t')).toUtf8() + '\n');
  qsizetype end;
  while ((end = pending_.indexOf('\n')) < 0) {
    if (!process_.waitForReadyRead(30000)) {
      why = QStringLiteral("solveur-cli gave no answer: ") + process_.errorString();
      return false;
    }
    pending_ += process_.readAll();
  }
  const QStringList columns = QString::fromUtf8(pending_.left(end)).split(QLatin1Char('\t'));
  pending_.remove(0, end + 1);
  // split keeps empty parts, so blank results or an empty error still count towards the five.
  if (columns.size() != 5) {
    why = QStringLiteral("solveur-cli printed %1 columns").arg(columns.size());
    return false;
  }
  answer.results = columns.mid(0, 4);
  answer.error = columns[4];
  return true;
}
