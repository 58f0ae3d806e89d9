#pragma once
// The lens and frame count window: uncut round lenses by sphere and cylinder
// in three grids (adult, child, adult high powers) and round frames by size.
#include <array>
#include <functional>
#include <string>

#include "inventory/count_cells.h"
#include "runtime/control.h"
#include "runtime/form.h"

namespace lv {

class Station;

class Frm_LensFrames : public Form {
 public:
  explicit Frm_LensFrames(Station& station);

  bool Showing = false;
  // True: locked mode for all three grids (a click gives one out); false:
  // edit mode (entering a cell opens its editor). Also forced true while the
  // program walks through a grid, so the cell handlers stay quiet.
  bool MSF_GridLocked = false;
  bool MSF_Gridlocked_Saved = false;

  ControlArray<Frame> Frm_LensGrid{*this, "Frm_LensGrid", 0, 2};
  ControlArray<Label> Lbl_LensPower{*this, "Lbl_LensPower", 0, 2};
  ControlArray<Grid> MSF_LensInventory{*this, "MSF_LensInventory", 0, 2};
  // The editor laid over a cell (after its grid, so it shows above it).
  ControlArray<TextBox> Txt_LensOverlay{*this, "Txt_LensOverlay", 0, 2};
  ControlArray<Label> Lbl_LensTotal{*this, "Lbl_LensTotal", 0, 2};
  ControlArray<TextBox> Txt_LensTotal{*this, "Txt_LensTotal", 0, 2};
  ControlArray<CommandButton> Cmd_LensLock{*this, "Cmd_LensLock", 0, 2};
  ControlArray<CommandButton> Cmd_LensUnlock{*this, "Cmd_LensUnlock", 0, 2};
  ControlArray<CommandButton> Cmd_SaveLensChanges{*this, "Cmd_SaveLensChanges", 0, 2};

  Frame Frm_FramesAdult{*this, "Frm_FramesAdult"};
  Frame Frm_FramesChild{*this, "Frm_FramesChild"};
  ControlArray<Label> Lbl_FrameAdultSize{*this, "Lbl_FrameAdultSize", 0, 3};
  ControlArray<Label> Lbl_FrameChildSize{*this, "Lbl_FrameChildSize", 0, 3};
  TextBox Txt_FrameAdult65{*this, "Txt_FrameAdult65"};
  TextBox Txt_FrameAdult67{*this, "Txt_FrameAdult67"};
  TextBox Txt_FrameAdult70{*this, "Txt_FrameAdult70"};
  TextBox Txt_FrameChild57{*this, "Txt_FrameChild57"};
  TextBox Txt_FrameChild61{*this, "Txt_FrameChild61"};
  TextBox Txt_FrameChild65{*this, "Txt_FrameChild65"};
  TextBox Txt_FrameAdultTotal{*this, "Txt_FrameAdultTotal"};
  TextBox Txt_FrameChildTotal{*this, "Txt_FrameChildTotal"};
  Label Lbl_Instructions{*this, "Lbl_Instructions"};
  CommandButton Cmd_LensFrameHide{*this, "Cmd_LensFrameHide"};

  // The lens total of grid Index and the frame total of its side.
  void ComputeTotalLensFrames(int Index);
  // Save Cells of a grid: its changed cells to the local journal, then the
  // frame boxes of its side.
  void Cmd_SaveLensChanges_Click(int Index);
  // Frame boxes of the side of Index (adult for 0, child otherwise).
  void Cmd_SaveF_Click(int Index);
  void Cmd_UnlockF_Click(int Index);
  void Cmd_LockF_Click(int Index);

  void Cmd_LensFrameHide_Click();
  void Cmd_LensLock_Click(int Index);
  void Cmd_LensUnlock_Click(int Index);
  void MSF_LensInventory_Click(int Index);
  void MSF_LensInventory_EnterCell(int Index);
  void MSF_LensInventory_LeaveCell(int Index);
  void MSF_LensInventory_Scroll(int Index);
  void Txt_FrameAdult65_Click();
  void Txt_FrameAdult67_Click();
  void Txt_FrameAdult70_Click();
  void Txt_FrameChild57_Click();
  void Txt_FrameChild61_Click();
  void Txt_FrameChild65_Click();

  // Shape of the grids: data rows of grid Index (49, or 80 for the high
  // powers) and 13 cylinder columns.
  static int lastRow(int Index) { return Index == 2 ? 80 : 49; }
  static constexpr int kLastCol = 13;
  // The sphere of a data row and the cylinder of a data column.
  static double rowSphere(int Index, int row);
  static double colCylinder(int col) { return -(col - 1) * 0.25; }

 protected:
  void initializeComponent() override;

 private:
  void fillGrid(int g);
  std::array<TextBox*, 3> sideBoxes(int Index);
  TextBox& sideTotal(int Index) { return Index == 0 ? Txt_FrameAdultTotal : Txt_FrameChildTotal; }
  void frameBoxClick(TextBox& box, int side);
  // Runs fn on every data cell of a grid with that cell current, columns
  // first; the grid stays in locked mode meanwhile and its current cell is
  // put back afterwards.
  void walkDataCells(int Index, const std::function<void(Grid&, int, int)>& fn);
  // The editor's text into the current cell, when an edit of that grid is
  // open over a data cell.
  void commitEdit(int Index);
  bool replaying() const;

  Station& station_;
  std::array<CountBoxGuard, 3> overlayGuards_;
  // Per grid: the editor holds an edit of the current cell not yet put into
  // it. A scroll hides the editor but keeps the edit; Lock Cells drops it.
  std::array<bool, 3> editOpen_{};
  std::array<CountBoxGuard, 6> frameGuards_;
};

}  // namespace lv
