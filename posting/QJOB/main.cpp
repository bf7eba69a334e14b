// QJOB, the job distribution program: the purchases of an invoice spread over jobs and their
// phases, from the invoice posting QPST right after an invoice, or from the job-cost menu to
// adjust the job purchases of invoices already posted.
#include "posting/QJOB/job_distribution_program.h"

int main() {
  qjob::JobDistributionProgram program;
  program.Run();
}
