#pragma once
// The interface language on screen: the main window's captions and tooltips
// (from the string table) and the options window's captions (its own pairs of
// English and Spanish texts).
#include <string>
#include <vector>

namespace lv {

class Control;
class Form;
struct LayoutAdjustment;

// One text the main window's language switch sets.
struct MainWindowText {
  enum class Target {
    Caption,             // the control's caption
    ToolTip,             // the control's tooltip
    MainTitle,           // the main window's own title (control names the window)
    CaptureTitle,        // the capture window's title (control names the window)
    AutoRefreshCaption,  // caption: number while the options window's auto refresh
                         // box is checked, the next number otherwise
  };
  const char* control;
  Target target;
  int number;  // string-table entry
};

// Every text of the main window's language switch, in the order it is applied
// (the order matters: some entries move or resize controls when looked up).
const std::vector<MainWindowText>& mainWindowTexts();

// The part of the main window's design that the language switch also sets:
// every text of mainWindowTexts() in English (the window's own title with the
// program version; the capture window's title is that window's own) and the
// English layout adjustments of the main window. Runs while the design is
// applied.
void applyEnglishDesignTexts(Form& main);

// The English layout adjustments of one window, as its design positions.
void applyEnglishLayout(Form& window);

// One row of the layout adjustments applied to control c.
void applyLayoutAdjustment(Control& c, const LayoutAdjustment& a);

// One caption of the options window in both languages; control is null for the
// window's own caption.
struct OptionsWindowCaption {
  const char* control;
  const char* english;
  const char* spanish;
};

const std::vector<OptionsWindowCaption>& optionsWindowCaptions();

// Where the options window's sample HOME button sits in each language: inside
// the blank parentheses of the HOME box's caption, measured in the view's
// dialog font (the gap is three blanks in English, two in Spanish).
inline constexpr int kSampleButtonLeftEnglish = 1905;
inline constexpr int kSampleButtonLeftSpanish = 2040;

// Sets the caption of a control of any kind that has one; false for kinds
// without a caption.
bool setControlCaption(Control& c, const std::string& text);

}  // namespace lv
