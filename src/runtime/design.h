#pragma once
// A window's design as data, applied by property name.
//
// A design is plain text, one row per control (or "form" for the window
// itself); a line that starts with a blank continues the row above. A row names
// the control, optionally an element of a control array and its container,
// then its properties in the order they are set:
//
//   # the banner over the entry frame
//   form       Caption="About this program." Move=0,0,11620,11550 BackColor=Cyan
//   Lbl_Title  Move=100,30,11300,1140 Alignment=2 WordWrap=true FontSize=24
//              FontBold=true BackColor=Cyan
//   Lbl_Nr(3)  in=Frm_Numbers Caption=#176 ToolTipText=#252
//
// Values: whole numbers, decimals (FontSize), true/false, "quoted text" (with
// \" \\ \r \n escapes), #N for entry N of the design's string table, colour
// names from the colour table (or &H00BBGGRR), and comma-separated lists for
// Move (left,top,width,height), Points (x1,y1,x2,y2), ColWidth (col,width),
// RowHeight (row,height) and TextMatrix (row,col,"text"). `in=NAME` puts the
// control into that frame.
//
// Every property a window's design sets is named here once; a control or
// property the window does not have, or a value of the wrong form, is a
// DesignError naming the window, the line and the control.
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace lv {

class Form;

class DesignError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The text of a numbered string-table entry, for #N values.
using DesignTexts = std::function<std::string(int number)>;

// Applies every row of `design` to `form` and its controls, in order. Meant to
// run from initializeComponent, while no handler runs.
void applyDesign(Form& form, std::string_view design, const DesignTexts& texts = {});

}  // namespace lv
