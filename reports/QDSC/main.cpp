// QDSC: the discount availability and projected cash requirement report program.
#include "reports/QDSC/discount_availability.h"

int main() {
  DiscountAvailability program;
  program.Run();
}
