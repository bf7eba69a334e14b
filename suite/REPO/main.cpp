// REPO, the suite's report viewer (a stand-in until the viewer is built).
#include "suite/common/stand_in.h"

int main() { RunStandIn("REPO", "report viewer"); }
