// Building the purchase history lines.
#include "vendor/QVEW/purchase_lines.h"

#include "lib/frame/common_functions.h"
#include "records/record_bytes.h"

namespace qvew {
namespace {

using records::InventoryPurchaseRecord;

// Purchases with equal keys are merged into one line by PurchaseLines. Quantity, serial range and
// price are left out of the key, so records that differ only in these still merge.
std::string SerialKey(const InventoryPurchaseRecord& p) {
  return LeftJustify(records::Trim(NumberText(static_cast<double>(p.purchaseKind))), 2) +
         p.kindDetail + p.itemCode + p.itemLocation + p.purchaseDate + p.purchaseReference +
         p.purchaseOrderRef;
}

struct SerialRange {
  std::string from, to;
  float quantity;
};

}  // namespace

float RoundQuantity(float quantity) {
  return static_cast<float>(RoundAmount(static_cast<double>(quantity), 4));
}

std::vector<DisplayLine> PurchaseLines(const std::vector<InventoryPurchaseRecord>& chain,
                                       const std::string& trackingMode, const std::string& start,
                                       const std::string& end) {
  std::vector<DisplayLine> lines;
  for (std::size_t i = 0; i < chain.size(); ++i) {
    const InventoryPurchaseRecord& p = chain[i];
    if (p.purchaseKind == 0 || p.purchaseDate < start || end < p.purchaseDate) continue;
    float quantity = RoundQuantity(p.purchaseQuantity);
    const double price = RoundAmount(p.unitPrice, 4);
    // A price of 12.50 with 10 percent discount gives 90 * 12.50 / 100 = 11.25.
    const double netPrice = RoundAmount((100 - p.discountPercent) * price / 100, 2);

    std::vector<SerialRange> serials;
    if (trackingMode != "N" && (p.purchaseKind == 3 || p.purchaseKind == 4)) {
      serials.push_back({p.serialFrom, p.serialTo, p.purchaseQuantity});
      const std::string key = SerialKey(p);
      // Advancing i here also advances the outer loop, so merged records are not listed a second
      // time. Only neighbours in the chain merge; the date is part of the key, so they need no
      // range check of their own. The line's price remains that of the first record.
      while (i + 1 < chain.size() && SerialKey(chain[i + 1]) == key) {
        const InventoryPurchaseRecord& next = chain[++i];
        serials.push_back({next.serialFrom, next.serialTo, next.purchaseQuantity});
        quantity += RoundQuantity(next.purchaseQuantity);
      }
    }
    lines.push_back({p.purchaseDate, p.purchaseReference, p.purchaseText, quantity, netPrice});
    for (const SerialRange& s : serials) {
      // A range with no serial text or a zero quantity gets no line of its own; its quantity is
      // already in the total above.
      if (records::Trim(s.from + s.to).empty() || RoundQuantity(s.quantity) == 0) continue;
      lines.push_back({std::string(6, ' '), std::string(6, ' '),
                       "[" + records::Trim(s.from) + "/" + records::Trim(s.to) + "]",
                       RoundQuantity(s.quantity), 0, false});
    }
  }
  return lines;
}

}  // namespace qvew
