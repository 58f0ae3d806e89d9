#pragma once
// The station's own texts: every message this program shows beyond the string
// table (journal, exports, the save prompt, give-out, the launcher and help,
// printing, reports, start-up), each in English and Spanish side by side.
//
// To add a text:
// 1. add its name to StationText, in the group it belongs to (before Count);
// 2. add its row at the same place in the table in station_texts.cpp: the
//    name, the English text, the Spanish text. The rows must stand in the
//    order of the names (the build checks it).
// A text may hold the places %1 to %9; stationText fills them with its
// arguments in the order of their numbers, so each language may put them
// where its own word order wants them. "%%" shows one "%". Texts are UTF-8,
// line breaks CR LF, exactly as the operator reads them.
#include <initializer_list>
#include <string>

namespace lv {

enum class StationText : int {
  // Start-up: what ends the program before it can work.
  DataFolderCannotBeMade,
  OptionsFileUnreadable,
  OptionsUnsupportedModel,
  // The journal: a record the local journal did not take.
  JournalSavedNowhere,
  JournalNorNetworkNorOutbox,
  JournalNotSavedLocally,
  JournalInNetwork,
  JournalWaitsInOutbox,
  JournalRecordGivenOut,
  JournalRecordReturned,
  JournalRecordRejected,
  JournalRecordRejectedNoPerson,
  JournalRecordMeasurement,
  // The journal: a record only the local journal took.
  JournalOnlyLocal,
  // The network journal's folder offers no file locks.
  JournalLockNotOffered,
  // The journal and the inventory file: damaged lines passed over.
  DamagedLines,
  DamagedLinesMore,
  // File errors, by the error numbers the operators know.
  FileError,
  FileErrorBadName,
  FileErrorNotFound,
  FileErrorBadMode,
  FileErrorAlreadyOpen,
  FileErrorDiskFull,
  FileErrorPermission,
  FileErrorAccess,
  FileErrorPathNotFound,
  FileErrorOther,
  // Exports.
  ExportDeletedNotCopied,
  ExportDeletedNotCreated,
  ExportUnmatchedNotCreated,
  // The save prompt: a box that holds no number, a full table.
  SaveBoxNotANumber,
  SaveBoxLeftSphere,
  SaveBoxLeftCylinder,
  SaveBoxLeftAxis,
  SaveBoxLeftNetPower,
  SaveBoxLeftSphereEqu,
  SaveBoxRightSphere,
  SaveBoxRightCylinder,
  SaveBoxRightAxis,
  SaveBoxRightNetPower,
  SaveBoxRightSphereEqu,
  SaveTableFull,
  // Give-out and return: a pair changed at another station meanwhile.
  GiveOutNowGivenToOther,
  GiveOutAlreadyGivenOut,
  // Showing a file or page: what could not be shown, why, what to install.
  HelpDocumentNotShown,
  ReportNotShown,
  DownloadPageNotShown,
  PrintoutSavedAsPdf,
  PrintoutNotShown,
  PrintoutRefusedSaved,
  PrintoutRefusedLost,
  PrintoutNoPrinterLost,
  // Where the print system stopped taking a printout.
  PrintStepJobRefused,
  PrintStepNotStarted,
  PrintStepNotSent,
  PrintStepNotEnded,
  PrintStepWithDetail,
  WhyFileMissing,
  WhyFolderMissing,
  WhyNotExecutable,
  WhyNotAWebAddress,
  WhyNoOpener,
  WhyNothingOpensIt,
  WhyCannotStart,
  InstallPdfViewer,
  InstallTextEditor,
  InstallWebBrowser,
  Count
};

// The text in language Number (2 Spanish; any other number English, so that
// a message is never empty), its places filled from args.
std::string stationText(int Number, StationText text, std::initializer_list<std::string> args = {});

// The English and Spanish texts of one row, for tests.
const char* stationTextEnglish(StationText text);
const char* stationTextSpanish(StationText text);

// The words for a file error number (52 bad name, 53 not found, 54 bad mode,
// 55 already open, 61 disk full, 70 permission, 75 access, 76 path not found;
// any other number "error n"), in language Number.
std::string fileErrorWords(int Number, int error);

}  // namespace lv
