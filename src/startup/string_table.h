#pragma once
// The bilingual string table: 500 numbered entries, each with an English and a
// Spanish text, and the layout adjustments that 22 of those entries carry.
//
// This module is pure data. The wizard window's Translate looks a text up with
// stringTableText and then applies the entry's adjustments (see
// layoutAdjustments) to the windows that are already loaded.
#include <optional>
#include <string>
#include <vector>

namespace lv {

// Language numbers as the windows pass them.
inline constexpr int kLanguageEnglish = 1;
inline constexpr int kLanguageSpanish = 2;
inline constexpr int kStringTableSize = 500;

// The download page of the PDF reader. Entry 68 shows it as text (its Spanish
// text is this address followed by one blank); the help-areas window opens it.
inline constexpr const char* kPdfReaderDownloadAddress = "https://get.adobe.com/reader/";

struct StringEntry {
  int number;           // 1 to 500
  const char* english;  // UTF-8, exactly as shown; "" for numbers no window requests
  int englishLength;    // characters (CR LF counts two); -1 when none is recorded
  const char* spanish;
  int spanishLength;
};

// All 500 entries; row i holds number i + 1.
const std::vector<StringEntry>& stringTableEntries();

// The text of entry StringNumber (1 to 500) in language Number (1 English,
// 2 Spanish); the empty text for any other number or language. Never fails.
std::string stringTableText(int Number, int StringNumber);

// The English text of entry StringNumber: the #N texts of the windows' designs.
inline std::string designText(int StringNumber) { return stringTableText(kLanguageEnglish, StringNumber); }

// One control's new values when an adjusting entry is requested in one language.
//
// How Translate applies them:
// - Only when StringNumber is 1 to 500 and Number is 1 or 2; the rows of that
//   entry AND that language (English values for 1, Spanish values for 2) are
//   applied, in the order of this list, every time the entry is requested.
// - The row names the control to change, which is not always the control that
//   shows the text: 142 is shown by the Case 3 boxes but widens the Case 4 boxes
//   (the Case 3 boxes keep their size); 156 also moves the eight stepper buttons
//   of the main window; 32 also moves Label2 and Label3.
// - Only windows that are already loaded are touched: requesting a text never
//   creates or loads a window. Since reading or writing a control loads its
//   form, check that the form is loaded before touching a control of it.
// - Within a row, set the font size first, then the geometry, then the
//   alignment (the properties of one row do not depend on each other otherwise).
// - Values stay until another adjustment or the layout reversal changes them;
//   183 has no adjustment, so after 182 the font size 182 set stays.
// Positions and sizes are twips within the control's container; font sizes are
// points; an empty optional leaves that property unchanged.
struct LayoutAdjustment {
  int number;           // the entry that carries the adjustment
  int language;         // 1 English, 2 Spanish
  std::string window;   // "Frm_Sightbin" (main window) or "Frm_Advisor" (wizard)
  std::string control;  // the control's name
  int index = -1;       // -1 when the control is not an element of a control array
  std::optional<int> left{};
  std::optional<int> top{};
  std::optional<int> width{};
  std::optional<int> height{};
  std::optional<double> fontSize{};
  std::optional<int> alignment{};  // as the runtime's labels: 0 left-justified, 1 right-justified
};

// Every adjustment, grouped by entry (ascending) and language, in the order they
// are applied.
const std::vector<LayoutAdjustment>& layoutAdjustments();

// The rows of one entry in one language, in order (empty when it has none).
std::vector<LayoutAdjustment> layoutAdjustmentsFor(int Number, int StringNumber);

}  // namespace lv
