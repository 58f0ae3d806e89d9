#pragma once
// The autorefractor models the station can talk to, the only list of them:
// per model its keyword in the options file, the serial line settings, the
// quiet period that ends a message, its decoder, its pick-list header, what
// the main window's reading-number controls do, and how the options window
// offers it.
#include <string>
#include <vector>

#include "autorefractor/decoders.h"

namespace lv {

// What a model does to the main window's Lbl_ReadingNr and Txt_ReadingNr.
enum class ReadingNrDisplay { Unchanged, Shown, Hidden };

struct AutorefractorModel {
  std::string keyword;         // options-file keyword, in capitals
  std::string optionName;      // the options window's option button
  std::string caption;         // that button's caption
  std::string toolTip;         // that button's tooltip ("" for none)
  std::string lineSettings;    // serial settings text; "" leaves the port's own
  bool forcesPortOne = false;  // the model always uses port 1
  // The reading-number controls when the model is applied at start-up, and
  // when the options window's CONTINUE applies it (the two differ for some
  // models).
  ReadingNrDisplay startupReadingNr = ReadingNrDisplay::Unchanged;
  ReadingNrDisplay continueReadingNr = ReadingNrDisplay::Unchanged;
  // Shown on the main window after "Autorefractor Using is: " once CONTINUE
  // applies the model.
  std::string labelText;
  // Place of the option button in the options window's model frame.
  int column = 0, row = 0;
  // Written into the options file after the keyword (some readers of the file
  // expect the padded form).
  int keywordPadding = 0;
  // Ticks of the capture window's 200 ms data-flow timer without a new
  // character after which a message counts as complete.
  int quietTicks = 0;
  // Turns one complete message into the capture boxes' texts; null for the
  // "None" choice, whose boxes are checked as they stand.
  ModelDecoder decode = nullptr;
  // The model's name in the pick list's heading ("" prints hyphens only).
  std::string pickListHeader;
};

// The keyword of the "no autorefractor" choice.
inline const std::string kNoAutorefractor = "NONE";
// The one model with a device exchange of its own (an initialisation string,
// messages ended by EOT).
inline const std::string kHandyRef = "MARCONIDEK HANDYREF";

// Every model, in the order the start-up compares keywords; the last entry is
// the "None" choice.
const std::vector<AutorefractorModel>& AutorefractorModelTable();

// The model with this keyword (exact comparison); nullptr when none has it.
// "NONE" finds the "None" entry.
const AutorefractorModel* findAutorefractorModel(const std::string& keyword);

// The quiet period of the model with this keyword in data-flow ticks; 0 for
// a text that names no model (every tick is then a look).
int quietPeriodTicks(const std::string& keyword);

// The model offered by the option button of that name; nullptr when none.
const AutorefractorModel* findAutorefractorModelByOption(const std::string& optionName);

// Decodes a complete message by the decoder of the model with this keyword.
// The message is the capture window's buffer: 8-bit text, one received byte
// a character, at most kMaxReceiveBuffer bytes long. The boxes are passed as
// 8-bit text too; the window shows them as Windows-1252. A keyword without a
// decoder ("NONE") leaves the boxes to be checked as they stand.
Decoded decodeModelMessage(const std::string& keyword, const std::string& message, const CaptureTexts& before,
                           DecoderMemory& memory);

}  // namespace lv
