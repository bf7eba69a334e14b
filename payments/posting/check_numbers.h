// Check numbers of a payment run, from the bank's slot in APVEND's control record (record 1,
// the single at 4k+1 for bank k), which always holds the last number used. Numbers run 1 to
// 999998; the check text is the number's decimal text (with its leading blank) right-justified
// to 6 characters.
//
// QPRE: the entry, when it is a number of 1 or more, gives the first check; anything else
// ("NEXT #", 0, a text) continues after the slot. Each vendor of the rows (in grid order)
// gets the next number, and every row of it the check text; the slot is stored after each
// check, except in a report run, which gives the same numbers and leaves the slot.
// QPAY: only "NEXT #" for a transaction of an amount takes the number after the slot and
// stores it; a typed number is used as typed.
//
//   AssignCheckNumbers(rows, "NEXT #", 1, false, show);   // rows' checkNumber " 1001", ...
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "records/payment_work_files.h"

namespace payments {

std::string CheckText(int number);

// show is told each number stored (the program shows it at row 4).
void AssignCheckNumbers(std::vector<records::PaymentSelectionRow>& rows,
                        const std::string& entry, int bankSlot, bool reportRun,
                        const std::function<void(int)>& show = {});

// The check text of a QPAY transaction: the next number after the slot for "NEXT #" and an
// amount other than 0 (the slot then holds it), else the entry as typed.
std::string PaymentCheckNumber(const std::string& entry, double amount, int bankSlot,
                               const std::function<void(int)>& show = {});

}  // namespace payments
