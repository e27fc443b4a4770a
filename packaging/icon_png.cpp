// Writes the program's 32 × 32 picture as a PNG of the size asked for. Sizes
// are whole multiples of 32, drawn with every pixel repeated, so that the
// 16-colour picture stays sharp rather than blurred.
#include <QImage>
#include <QString>
#include <cstdio>

namespace {
#include "ui/icons/solveur.xpm"
}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: icon_png SIZE OUT.png\n");
    return 2;
  }
  const int size = QString::fromLocal8Bit(argv[1]).toInt();
  const QImage picture(solveur_icon);
  if (picture.isNull() || size <= 0 || size % picture.width() != 0) {
    std::fprintf(stderr, "icon_png: cannot draw the picture at %s pixels\n", argv[1]);
    return 1;
  }
  const QImage scaled = picture.scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
  if (!scaled.save(QString::fromLocal8Bit(argv[2]), "PNG")) {
    std::fprintf(stderr, "icon_png: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
