// QVND, the vendor maintenance program: one vendor at a time in a boxed form. The user types
// a vendor code on the bottom row; a vendor on file can be updated or deleted, a code not on
// file added. New vendors go to the overflow index APOVER; the run ends by merging it into
// the sorted index APINDEX, so that every other program finds them.
//
//   ProgramFrame frame("QVND", {"MESS"});
//   VendorMaintenance(frame).RunVendorMaintenance();   // ends in MENU
#pragma once

#include <string>
#include <vector>

#include "lib/frame/program_frame.h"
#include "records/vendor_files.h"
#include "records/vendor_records.h"
#include "vendor/QVND/form_values.h"

namespace qvnd {

class VendorMaintenance {
 public:
  explicit VendorMaintenance(ProgramFrame& frame) : frame_(frame) {}

  [[noreturn]] void RunVendorMaintenance();

  // Paints the values of the form.
  void ShowVendor();
  // Fills the form with a new vendor's defaults and edits it.
  void StartNewVendor();
  // The field-by-field editor with the confirmation and the save.
  void EditVendor(bool isNew);
  // Blanks the values of rows 3 to 18.
  void ClearVendorValues();

 private:
  // Start and end of the run.
  void PaintForm();
  void OpenVendorMasterFiles();
  void SetUpEmptyVendorFiles();
  [[noreturn]] void EndRun();
  void MergeOverflow();

  // The code prompt on row 24; false when the user leaves the program.
  bool EnterVendorCode();
  void ShowCodeInHand();
  void HandleVendorOnFile(const records::VendorLocation& at);
  void OfferToAddVendor();
  void DeleteVendorInHand(const records::VendorLocation& at);

  // The editor's fields; each returns the key that ended the field.
  std::string EditField(int row, FormValues& working);
  std::string EditTextField(int row, FormValues& working);
  std::string EditNumberField(int row, FormValues& working);
  std::string EditDueDay(FormValues& working);
  std::string EditCurrency(FormValues& working);
  std::string EditAccount(FormValues& working);
  // The account code field at row 16 with its lookup in GLINDEX; found when the code is on
  // file, with its GLACCTS record.
  void EnterAccountCode(std::string& account, std::string& exitKey, bool& found,
                        std::int16_t& record);
  // The row the editor goes to after a field ended with key.
  int NextRow(int row, const std::string& key, const FormValues& working) const;
  void SaveVendor(bool isNew, const FormValues& working);

  // Painting single values.
  void ShowTextValue(int row, const std::string& text, int width);
  void ShowNumberValue(int row, const std::string& numberText);
  void ShowCurrencyName(const std::string& currency);
  void ShowAccountName(int row, int col, const std::string& account);
  void ShowCommentAndTaxNumber(const FormValues& values);
  // The currency's name, "" for a letter that names none.
  std::string CurrencyName(const std::string& currency) const;
  // The account's name from GLACCTS when GLINDEX holds the account, else "".
  std::string AccountName(const std::string& account) const;
  void BlankRow24(int col, int count);
  const std::string& Message(int i) const { return frame_.Message(i); }

  ProgramFrame& frame_;
  std::string code_ = std::string(6, ' ');
  std::string codeExitKey_;
  std::int16_t vendorRecord_ = 0;
  records::VendorRecord vendor_;
  FormValues values_;
  std::vector<records::AddedVendor> addedVendors_;
  bool vendorsChanged_ = false;
};

}  // namespace qvnd
