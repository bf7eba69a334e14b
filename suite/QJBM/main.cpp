// QJBM, the suite's job-cost menu (a stand-in): it shows what the job distribution pair
// handed it in the JobDistributionHandover extension, if anything.
#include <cstdio>
#include <string>
#include <vector>

#include "lib/frame/program_transfer.h"
#include "suite/common/stand_in.h"

namespace {

// The extension's bytes as a line of text: printable characters as they are, others as "."
std::string Printable(const std::string& bytes) {
  std::string out;
  for (char c : bytes) out += (c >= 32 && c < 127) ? c : '.';
  return out;
}

}  // namespace

int main() {
  ReceiveTransfer();
  std::string handover = ReceivedPairExtension("JobDistributionHandover");
  std::vector<std::string> lines;
  if (handover.empty()) {
    lines.push_back("No job distribution hand-over was received.");
  } else {
    lines.push_back("Job distribution hand-over received: " + std::to_string(handover.size()) +
                    " bytes");
    for (std::size_t at = 0; at < handover.size() && lines.size() < 10; at += 70)
      lines.push_back("  " + Printable(handover.substr(at, 70)));
  }
  RunStandIn("QJBM", "job-cost menu", lines);
}
