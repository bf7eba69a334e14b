// Encode and decode of the job-cost records.
#include "records/job_cost_records.h"

#include "records/record_bytes.h"

namespace records {

// Positions here count from 1, as in the layout tables. The record has the same length as a
// JobRecord and carries nothing that tells the two apart, so the caller has to choose this decoder
// by record number: 1 is the control record.
JobControlRecord JobControlRecord::Decode(std::string_view bytes) {
  JobControlRecord r;
  // The zero fill is for input shorter than the record: numbers beyond its end then read as 0,
  // which for a chain pointer means no record.
  r.raw = SizedRecord(bytes, kJobMasterRecordLength, '\0');
  r.jobCount = GetInt16(r.raw, 1);
  r.secondCount = GetInt16(r.raw, 3);
  r.jobCostingFlag = GetText(r.raw, 5, 1);
  r.secondFlag = GetText(r.raw, 7, 1);
  return r;
}

std::string JobControlRecord::Encode() const {
  // Starting from raw carries the bytes that have no field of their own through a decode and
  // encode. A record built from nothing has an empty raw, so those bytes are then just fill.
  std::string b = SizedRecord(raw, kJobMasterRecordLength);
  PutInt16(b, 1, jobCount);
  PutInt16(b, 3, secondCount);
  PutText(b, 5, 1, jobCostingFlag);
  PutText(b, 7, 1, secondFlag);
  return b;
}

// Meant for JCMASTER records after the first; on record 1 it would read the two counts as part of
// the job code.
JobRecord JobRecord::Decode(std::string_view bytes) {
  JobRecord r;
  r.raw = SizedRecord(bytes, kJobMasterRecordLength, '\0');
  r.jobCode = GetText(r.raw, 1, 6);
  r.jobName = GetText(r.raw, 7, 30);
  r.jobStatus = GetText(r.raw, 117, 1);
  r.firstPhaseRecord = GetInt16(r.raw, 211);
  return r;
}

// Puts back the four known fields over the bytes read. A field changed here must keep the position
// used in Decode, or the old value stays and another field is overwritten.
std::string JobRecord::Encode() const {
  std::string b = SizedRecord(raw, kJobMasterRecordLength);
  PutText(b, 1, 6, jobCode);
  PutText(b, 7, 30, jobName);
  PutText(b, 117, 1, jobStatus);
  PutInt16(b, 211, firstPhaseRecord);
  return b;
}

JobPhaseRecord JobPhaseRecord::Decode(std::string_view bytes) {
  JobPhaseRecord r;
  r.raw = SizedRecord(bytes, kJobPhaseRecordLength, '\0');
  r.jobCode = GetText(r.raw, 1, 6);
  r.phaseCode = GetText(r.raw, 7, 6);
  r.phaseDescription = GetText(r.raw, 13, 30);
  // The same position stands in kNextPhase, which chain walks use to read the link without
  // decoding the record; the two must change together.
  r.nextPhase = GetInt16(r.raw, 138);
  // This and the next pointer lead into two different files: budget details here, purchases below,
  // each with its own numbering.
  r.firstBudgetRecord = GetInt16(r.raw, 140);
  r.firstPurchaseRecord = GetInt16(r.raw, 146);
  r.startedBy = GetText(r.raw, 148, 6);
  r.purchasesPosted = GetSingle(r.raw, 160);
  r.loweredTotal = GetSingle(r.raw, 168);
  r.phaseStatus = GetText(r.raw, 172, 1);
  r.raisedTotal = GetSingle(r.raw, 181);
  return r;
}

// Writes every known field, not just the changed ones. To raise a total, decode the record as it
// now stands, change it and write it back; encoding an older copy would also put back its old
// links and status.
std::string JobPhaseRecord::Encode() const {
  std::string b = SizedRecord(raw, kJobPhaseRecordLength);
  PutText(b, 1, 6, jobCode);
  PutText(b, 7, 6, phaseCode);
  PutText(b, 13, 30, phaseDescription);
  PutInt16(b, 138, nextPhase);
  PutInt16(b, 140, firstBudgetRecord);
  PutInt16(b, 146, firstPurchaseRecord);
  PutText(b, 148, 6, startedBy);
  PutSingle(b, 160, purchasesPosted);
  PutSingle(b, 168, loweredTotal);
  PutText(b, 172, 1, phaseStatus);
  PutSingle(b, 181, raisedTotal);
  return b;
}

JobBudgetRecord JobBudgetRecord::Decode(std::string_view bytes) {
  JobBudgetRecord r;
  r.raw = SizedRecord(bytes, kJobBudgetRecordLength, '\0');
  // Together with closedFlag at 89 this decides Usable(): type "P" with any flag other than "Y"
  // counts, so a blank flag leaves the detail open.
  r.detailType = GetText(r.raw, 19, 1);
  r.overheadRate = GetSingle(r.raw, 64);
  r.markupRate = GetSingle(r.raw, 69);
  r.reference = GetText(r.raw, 77, 12);
  r.closedFlag = GetText(r.raw, 89, 1);
  r.postedMark = GetSingle(r.raw, 91);
  // Must agree with kNextBudgetDetail, which names position 95 too.
  r.nextDetail = GetInt16(r.raw, 95);
  r.postedAmount = GetSingle(r.raw, 97);
  return r;
}

// The gaps between the fields, such as 68 between the two rates and 73 to 76 after them, come from
// raw unchanged.
std::string JobBudgetRecord::Encode() const {
  std::string b = SizedRecord(raw, kJobBudgetRecordLength);
  PutText(b, 19, 1, detailType);
  PutSingle(b, 64, overheadRate);
  PutSingle(b, 69, markupRate);
  PutText(b, 77, 12, reference);
  PutText(b, 89, 1, closedFlag);
  PutSingle(b, 91, postedMark);
  PutInt16(b, 95, nextDetail);
  PutSingle(b, 97, postedAmount);
  return b;
}

StandardMarkupRecord StandardMarkupRecord::Decode(std::string_view bytes) {
  StandardMarkupRecord r;
  r.raw = SizedRecord(bytes, kStandardMarkupRecordLength, '\0');
  r.markupType = GetText(r.raw, 1, 1);
  // The patterns have to keep their trailing blanks: a phase pattern for "PH1" matches only as six
  // characters, because the lookup compares it with a code padded to six.
  r.divisionPattern = GetText(r.raw, 2, 2);
  r.profitCenterPattern = GetText(r.raw, 4, 2);
  r.phasePattern = GetText(r.raw, 6, 6);
  // Each rate takes four bytes, 16 to 19 and 21 to 24; byte 20 between them belongs to neither.
  r.overheadRate = GetSingle(r.raw, 16);
  r.markupRate = GetSingle(r.raw, 21);
  return r;
}

std::string StandardMarkupRecord::Encode() const {
  std::string b = SizedRecord(raw, kStandardMarkupRecordLength);
  PutText(b, 1, 1, markupType);
  PutText(b, 2, 2, divisionPattern);
  PutText(b, 4, 2, profitCenterPattern);
  PutText(b, 6, 6, phasePattern);
  PutSingle(b, 16, overheadRate);
  PutSingle(b, 21, markupRate);
  return b;
}

// The fields lie back to back from 1 to 124, so widening one would move all that follow and make
// existing files unreadable. Only 125 to 150 are left to raw.
JobPurchaseRecord JobPurchaseRecord::Decode(std::string_view bytes) {
  JobPurchaseRecord r;
  r.raw = SizedRecord(bytes, kJobPurchaseRecordLength, '\0');
  r.jobCode = GetText(r.raw, 1, 6);
  r.phaseCode = GetText(r.raw, 7, 6);
  r.vendorCode = GetText(r.raw, 13, 6);
  r.division = GetText(r.raw, 19, 2);
  r.profitCenter = GetText(r.raw, 21, 2);
  r.entryDate = GetText(r.raw, 23, 6);
  r.chargeKind = GetText(r.raw, 29, 1);
  r.accountText = GetText(r.raw, 30, 10);
  r.purchaseAmount = GetSingle(r.raw, 40);
  r.markupRate = GetSingle(r.raw, 44);
  r.jobCharge = GetSingle(r.raw, 48);
  r.debitCredit = GetText(r.raw, 52, 1);
  r.overheadAmount = GetSingle(r.raw, 53);
  r.markupAmount = GetSingle(r.raw, 57);
  r.billedFlag = GetText(r.raw, 61, 1);
  r.finalPostingInvoice = GetText(r.raw, 62, 6);
  // Link of the invoice's chain; kNextInvoicePurchase reads the same position. The phase's chain
  // has its own link at 106, so one purchase can be followed in either chain without disturbing
  // the other.
  r.nextPurchase = GetInt16(r.raw, 68);
  r.purchaseComment = GetText(r.raw, 70, 30);
  r.reservedWord = GetInt16(r.raw, 100);
  r.finalPostingCharge = GetSingle(r.raw, 102);
  r.nextPhasePurchase = GetInt16(r.raw, 106);
  r.invoiceNumber = GetText(r.raw, 108, 6);
  r.purchaseOrderNumber = GetText(r.raw, 114, 6);
  r.salesTaxCode = GetText(r.raw, 120, 1);
  r.salesTaxPercent = GetSingle(r.raw, 121);
  return r;
}

// Covers everything up to byte 124, so for a new purchase with an empty raw each of these bytes
// comes from a field, and a field left at its default is written as such.
std::string JobPurchaseRecord::Encode() const {
  std::string b = SizedRecord(raw, kJobPurchaseRecordLength);
  PutText(b, 1, 6, jobCode);
  PutText(b, 7, 6, phaseCode);
  PutText(b, 13, 6, vendorCode);
  PutText(b, 19, 2, division);
  PutText(b, 21, 2, profitCenter);
  PutText(b, 23, 6, entryDate);
  PutText(b, 29, 1, chargeKind);
  PutText(b, 30, 10, accountText);
  PutSingle(b, 40, purchaseAmount);
  PutSingle(b, 44, markupRate);
  PutSingle(b, 48, jobCharge);
  PutText(b, 52, 1, debitCredit);
  PutSingle(b, 53, overheadAmount);
  PutSingle(b, 57, markupAmount);
  PutText(b, 61, 1, billedFlag);
  PutText(b, 62, 6, finalPostingInvoice);
  PutInt16(b, 68, nextPurchase);
  PutText(b, 70, 30, purchaseComment);
  PutInt16(b, 100, reservedWord);
  PutSingle(b, 102, finalPostingCharge);
  // As an int16 this link, like nextPurchase, reaches record 32767 at most, which is where
  // kMaxJobPurchaseRecord comes from.
  PutInt16(b, 106, nextPhasePurchase);
  PutText(b, 108, 6, invoiceNumber);
  PutText(b, 114, 6, purchaseOrderNumber);
  PutText(b, 120, 1, salesTaxCode);
  PutSingle(b, 121, salesTaxPercent);
  return b;
}

}  // namespace records
