// The printer set-up's choices from a lettered option window (SPOPTWIN), centred over the
// screen: the chosen entry (1-based), or 0 when the window was left with Esc.
#pragma once

#include <string>
#include <vector>

int PickOption(const std::string& title, const std::vector<std::string>& options, int current);
