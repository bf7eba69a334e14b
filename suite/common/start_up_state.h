// The shared state that the start-up gives a signed-on user of a company: everything the
// module's programs take as filled before they start (key codes, box characters, colours,
// country and date order, the data drive and directory as DOS names, the fiscal years and
// period ends of SYSPARAM, the accounting date and its period, the station, the user's
// level, printer and form defaults). QUORVANE and quorun build it the same way.
#pragma once

#include <map>
#include <string>

#include "lib/frame/shared_state.h"
#include "platform/config/suite_config.h"

// The company's Linux directory as the DOS drive and directory of the data files, so that
// BuildDataFileName gives a name the record-file layer translates back: through the drive
// whose mapped directory holds it ("D", "DEMO"; the longest mapping wins), else with no
// drive and the whole path with backslashes ("", "\srv\books"). False for a directory that
// no DOS name can express (a relative path, or one holding a backslash).
bool DosDataLocation(const std::string& linuxDirectory, const std::map<char, std::string>& driveMap,
                     std::string& drive, std::string& directory);

// The level of a login in the user table (the default level for one not listed); "" when
// the login may not use the suite.
std::string AccessLevelOf(const platform::SuiteConfig& config, const std::string& login);

// Today as yymmdd.
std::string TodayAsYymmdd();

// The whole start-up state. accountingDate is yymmdd.
SharedState StartUpState(const platform::SuiteConfig& config,
                         const platform::CompanyConfig& company, const std::string& level,
                         const std::string& accountingDate, const std::string& stationId);
