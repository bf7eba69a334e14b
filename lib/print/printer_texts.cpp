// The printer routine's texts.
#include "lib/print/printer_texts.h"

#include "lib/print/printer_catalog.h"
#include "platform/errors/run_time_error.h"

// Picks fixed texts by country code, model or error code and keeps no state. ReadyPrompt first
// turns the stored number of the user-defined printer into its model number, because the range
// check that follows would otherwise judge the stored number itself; a model still outside 1 to
// kModelCount gives an empty prompt.
std::string ReadyPrompt(int model, const std::string& countryCode) {
  if (model == kStoredUserDefined) model = kUserDefinedPrinter;
  if (model < 1 || model > kModelCount) return "";
  bool french = countryCode == "F";
  return std::string(french ? "Pret " : "Ready ") + PrinterDisplayName(model) +
         (french ? ". Appuyer <espace> pour continuer. " : ". Press <space> to continue. ");
}

// Only exactly "F" selects French, as in ReadyPrompt; an empty code gets English.
std::string CancelMessage(const std::string& countryCode) {
  return countryCode == "F" ? "Impression annullee. Veuillez attender ..."
                            : "Printing cancelled. Please wait ...";
}

std::string DeviceMessage(int code) {
  namespace e = platform::error_code;
  switch (code) {
    case e::kDeviceTimeout: return "Device timeout. ";
    case e::kDeviceFault: return "Device fault. ";
    case e::kOutOfPaper: return "Out of paper. ";
    case e::kDeviceUnavailable: return "Device unavailable. ";
    case e::kDiskNotReady: return "Disk not ready. ";
    case e::kBadFileName: return "Port unavailable. ";
    default: return "";
  }
}
