// QANN: the annual purchase figures program.
#include "reports/QANN/annual_figures.h"

int main() {
  AnnualFigures program;
  program.Run();
}
