// The data directory as the printer files' place.
#include "lib/print/report_destination.h"

#include "lib/frame/shared_state.h"

std::string DefaultPortDirectory() {
  // TODO: through the DOS-name translation
  return Shared().dataDirectory;
}
