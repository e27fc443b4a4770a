// The tests run inside our own application object, as the program does, so
// that errors take the program's path to their boxes.
#pragma once

#include <QTest>

#include "solver/arithmetic.h"
#include "ui/application.h"

#define SOLVEUR_UI_TEST_MAIN(TestClass)           \
  int main(int argc, char** argv) {               \
    solveur::fpu::LoadStartupEnvironment();       \
    solveur::Application application(argc, argv); \
    TestClass test;                               \
    return QTest::qExec(&test, argc, argv);       \
  }
