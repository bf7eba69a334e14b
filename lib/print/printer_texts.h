// The printer routine's own texts: the "Ready" prompt and the cancel message in English or
// French by countryCode, and the device messages of its error handling (the same in both).
//
//   ReadyPrompt(8, "U") == "Ready HP Laser 4 Printer. Press <space> to continue. "
#pragma once

#include <string>

// "" for model 0 (no printer set up).
std::string ReadyPrompt(int model, const std::string& countryCode);
std::string CancelMessage(const std::string& countryCode);
// "Device timeout. ", "Device fault. ", "Out of paper. ", "Device unavailable. ",
// "Disk not ready. ", "Port unavailable. " (64); "" for any other code.
std::string DeviceMessage(int code);
inline constexpr const char* kDeviceQuestion = " Press <space> to continue, <Esc> to cancel. ";
