// The field tables of the four master layouts the text search knows.
#include "lib/lookup/text_search_fields.h"

namespace {

// Master bytes are given 1-based, first to last, as the record layouts document them.
SearchField Text(std::string label, std::string heading, int first, int width) {
  // Positions come in 1-based and are stored 0-based: Name at 7 with width 30 gets offset 6 and
  // covers bytes 7 to 36.
  return {std::move(label), std::move(heading), first - 1, width, false};
}

// The table is built on the first call and lives until the program ends, so pointers to it stay
// valid. Field order matters: fields[0] is the column that is listed and cached even without a
// pattern.
const SearchKind& Vendors() {
  static const SearchKind kind{
      "AP", " Code ", false,
      {Text("Name", "           N a m e            ", 7, 30),
       Text("Address Line 1", " A d d r e s s   L i n e   1  ", 37, 30),
       Text("Address Line 2", " A d d r e s s   L i n e   2  ", 67, 30),
       Text("Address Line 3", " A d d r e s s   L i n e   3  ", 97, 30),
       Text("Postal Code", " Postal Code  ", 127, 14),
       Text("Phone Number", " Phone Number ", 141, 14),
       Text("Person Contact", " P e r s o n   C o n t a c t  ", 155, 30),
       Text("Comment", "    C o m m e n t   ", 196, 20),  // the first 20 of 30
       Text("Fax Number", "  Fax Number  ", 248, 14)}};
  return kind;
}

// Name stands first although Bill To Code precedes it in the record, because the first field is
// the one shown in every list. Type is an integer and bypasses Text, so its 196 is already a
// 0-based offset: bytes 197-198, right behind Salesrep in 194-196.
const SearchKind& Customers() {
  static const SearchKind kind{
      "AR", " Code ", false,
      {Text("Name", "           N a m e            ", 13, 30),
       Text("Bill To Code", " Bill ", 7, 6),
       Text("Address Line 1", " A d d r e s s   L i n e   1  ", 43, 30),
       Text("Address Line 2", " A d d r e s s   L i n e   2  ", 73, 30),
       Text("Address Line 3", " A d d r e s s   L i n e   3  ", 103, 30),
       Text("Postal Code", " Postal Code  ", 133, 14),
       Text("Phone Number", " Phone Number ", 147, 14),
       Text("Territory", "Ter", 161, 3),
       Text("Person Contact", " P e r s o n   C o n t a c t  ", 164, 30),
       Text("Salesrep", "Srp", 194, 3),
       {"Type", "Ty", 196, 2, true},
       Text("Ship Via", "        S h i p   V i a       ", 234, 30),
       Text("Comment", "         C o m m e n t        ", 264, 30),
       Text("Fax Number", "  Fax Number  ", 320, 14)}};
  return kind;
}

const SearchKind& Accounts() {
  static const SearchKind kind{
      "GL", " Code ", false, {Text("Account Name", "           N a m e            ", 7, 30)}};
  return kind;
}

// The one kind with itemLayout set. The location takes bytes 13-14 of the record, and Description
// follows at byte 15.
const SearchKind& Items() {
  static const SearchKind kind{
      "IN", "  C o d e   ", true,
      {Text("Description", "       D e s c r i p t i o n       ", 15, 35),
       Text("Product Line", "P.L", 50, 3),
       Text("Unit of Measure", "UM", 53, 2),
       Text("Substitute By", " Substitute ", 59, 12),
       Text("Bin Location", "  Bin   ", 127, 8),
       Text("Vendor", "Vendor", 135, 6)}};
  return kind;
}

}  // namespace

// The comparison is exact, so lower case or padding blanks lead to nullptr, which the caller must
// test for. Caller types with the same layout share one table and thereby one cache kind code.
const SearchKind* SearchKindFor(std::string_view callerType) {
  if (callerType == "AP" || callerType == "QVND") return &Vendors();
  if (callerType == "AR" || callerType == "QCSU" || callerType == "QZRLST" ||
      callerType == "QZILST")
    return &Customers();
  if (callerType == "GL" || callerType == "QACU") return &Accounts();
  if (callerType == "IN" || callerType == "QSTKED") return &Items();
  return nullptr;
}
