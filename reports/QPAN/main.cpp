// QPAN: the vendor purchase analysis program.
#include "reports/QPAN/purchase_analysis.h"

int main() {
  PurchaseAnalysis program;
  program.Run();
}
