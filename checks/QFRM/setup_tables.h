// The set-up tables of the form programs: SPSTHEAD draws the header-field table (name,
// line, column and maximum print length of each field), SPSTDET the table of detail or
// summary fields (name, column, maximum print length). Both clear the screen and show the
// form type's name and the title centred on row 3; the rows of the fields start below the
// heading (SPSTHEAD: field k on row k + 6; SPSTDET: on row k + 5). Arrays from element 1.
//
//   SPSTHEAD("Check Information", 15, names, lines, columns, lengths, 6);  // "Vendor Check ..."
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Where the editable values stand in the rows of the two tables.
inline constexpr int kHeadLineColumn = 36, kHeadColumnColumn = 51;
inline constexpr int kDetailColumnColumn = 40, kLabelColumn = 3;

// The form type's name: 1 "Invoice" ... 6 "Vendor" ("Supplier" in Britain) ...
std::string FormTypeName(int formType);

void SPSTHEAD(const std::string& title, int count, const std::vector<std::string>& fieldNames,
              const std::vector<std::int16_t>& fieldLines,
              const std::vector<std::int16_t>& fieldColumns, const std::vector<int>& maxLengths,
              int formType);
// fieldKind 0 adds "Statement Form Initialization" above the title.
void SPSTDET(const std::string& title, int count, const std::vector<std::string>& fieldNames,
             const std::vector<std::int16_t>& fieldColumns, const std::vector<int>& maxLengths,
             int fieldKind);
