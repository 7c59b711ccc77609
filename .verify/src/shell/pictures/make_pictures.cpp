// Draws the pictures that lie beside the program: make_pictures <program folder>.
#include "StationPictures.h"

#include <QGuiApplication>
#include <cstdio>

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_pictures <program folder>\n");
    return 2;
  }
  return WriteProgramPictures(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
