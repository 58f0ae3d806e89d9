/*
 * Turns a string-table entry into the path of a help document and hands it to the system's viewer.
 * OpenHelpDocument looks the entry up in the current language, helpDocumentPath places it in the
 * help folder, and a failed launch ends in a message box.
 */
#include "ui/help_documents.h"

#include "platform/folders.h"
#include "runtime/text.h"
#include "startup/station.h"
#include "ui/launch_messages.h"

namespace lv {

const std::vector<int>& helpDocumentEntries() {
  // Built on the first call and shared afterwards. A new help constant must be added here by hand.
  static const std::vector<int> entries{
      kDataEntryHelp,         kFindGlassesHelp,      kSearchResultsHelp,   kTotalInventoryListHelp,
      kGlassesUsedHelp,       kWizardHelp,           kFileDropdownHelp,    kReportsDropdownHelp,
      kOptionsWindowHelp,     kHelpAreasDataEntry,   kHelpAreasFindGlasses, kHelpAreasSearchResults,
      kHelpAreasTotalInventoryList, kHelpAreasGlassesUsed};
  return entries;
}

std::string helpFolder(const std::string& programFilesLocation) { return joinPath(programFilesLocation, "Lensvault"); }

// Trimming makes the names that end in a blank lead to the same file as those without one.
std::string helpDocumentPath(const std::string& programFilesLocation, const std::string& entry) {
  return joinPath(helpFolder(programFilesLocation), trim(entry));
}

// The document's path goes to the launcher as one argument, never through a
// shell command line, so nothing in the folder's name can change what runs.
void OpenHelpDocument(Station& station, int StringNumber) {
  Frm_Sightbin& main = station.Frm_Sightbin;
  const std::string entry = station.Frm_Advisor.Translate(main.LanguageNumber, StringNumber);
  const std::string path = helpDocumentPath(main.ProgramFilesLocation, entry);
  const LaunchResult started = station.platform().launcher().openDocument(path);
  if (!started.ok)
    station.platform().loop().msgBox(notShownMessage(main.LanguageNumber, StationText::HelpDocumentNotShown, path,
                                                     started, StationText::InstallPdfViewer),
                                     mb::OkOnly);
}

}  // namespace lv
