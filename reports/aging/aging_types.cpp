// The aging columns.
#include "reports/aging/aging_types.h"

#include "lib/frame/common_functions.h"

// Maps an aging column to its amount in AgingTotals and adds to it; the balance is left to the
// caller.
double& AgingTotals::Column(AgingColumn column) {
  switch (column) {
    case AgingColumn::kAged1: return agedAmount1;
    case AgingColumn::kAged2: return agedAmount2;
    case AgingColumn::kAged3: return agedAmount3;
    case AgingColumn::kCurrent: break;
  }
  return currentAmount;
}

double AgingTotals::Column(AgingColumn column) const {
  return const_cast<AgingTotals&>(*this).Column(column);
}

void AddToColumn(AgingTotals& totals, AgingColumn column, double amount) {
  double& sum = totals.Column(column);
  // Rounding at every addition keeps binary fractions from building up over many items.
  sum = RoundAmount(sum + amount, 2);
}
