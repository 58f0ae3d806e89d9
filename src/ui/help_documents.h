#pragma once
// The help documents: one PDF per topic and language in the help folder, named
// by string-table entries (the English names end in "-1.pdf", the Spanish ones
// in "-2.pdf", so the interface language picks the document).
#include <string>
#include <vector>

namespace lv {

class Station;

// Entries that name a help document, in the main window's order: the five
// area labels, the wizard help, the File and Reports menus, the options window
// and the help-areas window's five labels (the same documents as the area
// labels, each name ending in one blank).
inline constexpr int kDataEntryHelp = 229;
inline constexpr int kFindGlassesHelp = 230;
inline constexpr int kSearchResultsHelp = 231;
inline constexpr int kTotalInventoryListHelp = 232;
inline constexpr int kGlassesUsedHelp = 233;
inline constexpr int kWizardHelp = 430;
inline constexpr int kFileDropdownHelp = 435;
inline constexpr int kReportsDropdownHelp = 436;
inline constexpr int kOptionsWindowHelp = 460;
inline constexpr int kHelpAreasDataEntry = 461;
inline constexpr int kHelpAreasFindGlasses = 462;
inline constexpr int kHelpAreasSearchResults = 463;
inline constexpr int kHelpAreasTotalInventoryList = 464;
inline constexpr int kHelpAreasGlassesUsed = 465;

// Every entry above.
const std::vector<int>& helpDocumentEntries();

// The help folder under the program-files folder.
std::string helpFolder(const std::string& programFilesLocation);

// Where the document an entry names lies: the entry's text without the blanks
// around it, in the help folder.
std::string helpDocumentPath(const std::string& programFilesLocation, const std::string& entry);

// Opens the help document of entry StringNumber in the current language in the
// system's viewer, without waiting. When it cannot be opened, a message box
// names the document, says why in words and, where a PDF viewer would help,
// asks for one, in the current language.
void OpenHelpDocument(Station& station, int StringNumber);

}  // namespace lv
