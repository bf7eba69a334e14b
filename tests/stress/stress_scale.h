// How hard the stress tests push: the short form that CI runs with every build (the whole
// suite well under a minute), or the long form run on purpose with QUORVANE_STRESS=long in
// the environment (see the README), which multiplies users, rounds and scripts.
//
//   int users = StressScale(4, 16);   // 4 in the short form, 16 in the long one
#pragma once

#include <cstdlib>
#include <cstring>

inline bool LongStress() {
  const char* form = std::getenv("QUORVANE_STRESS");
  return form && std::strcmp(form, "long") == 0;
}

inline int StressScale(int shortForm, int longForm) { return LongStress() ? longForm : shortForm; }
