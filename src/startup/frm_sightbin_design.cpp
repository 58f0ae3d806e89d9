// The main window's design values: geometry, containers, design captions and
// texts, fonts, colours, visibility and timer settings. No handlers here.
//
// The window is laid out for a 1280 x 800 screen (953 x 722 pixels of window
// at 15 twips per pixel). Its areas, top to bottom:
//   - the data-entry frame (left and right eye columns, patient number, age)
//     beside the search options (gender, lens type, summaries, match modes,
//     dispensing rules, tolerance presets);
//   - the search results, with SEARCH, CLEAR and the cut-back buttons to
//     their right;
//   - the advice line;
//   - the two inventory lists and the persons list, with the inventory
//     controls and Exit to their right.
//
// The eye columns are twins: each left-eye control has the size of its
// right-eye twin, so the reversal, which exchanges only their left edges,
// never makes controls overlap.
//
// The texts the language routine sets (mainWindowTexts) and the positions and
// font sizes of the English layout adjustments are not repeated here: they are
// applied first, in English, and this design sets everything else. The result
// and inventory column headers stand over their columns of the fixed-pitch
// list font (90 twips a character).
#include "startup/frm_sightbin.h"

#include "runtime/design.h"
#include "startup/string_table.h"
#include "ui/languages.h"

namespace lv {

namespace {

// One entry per control: its name, then property=value pairs, with an indented line continuing the
// entry above. Move holds left, top, width and height in twips; in= names the container, and each
// container is listed before its children. Right-eye controls in Frm_LeftRight stand 2640 twips
// right of their twins (120 and 2760, 1935 and 4575), so move or resize both together. A list
// header starts at 105 plus 90 per character: column 5 gives 105 + 5 * 90 = 555, the left edge of
// Lbl_LeftNr. The raw string needs its own delimiter because tooltips such as "(left eye)" contain
// a parenthesis followed by a quote, which would end a plain one.
constexpr const char* kDesign = R"design(
form Move=0,0,14295,10830 BorderStyle=1 MaxButton=false
Lbl_DataEntry Move=60,0,7440,210 BackColor=PaleBlue ForeColor=Navy Alignment=2
Lbl_SearchDataEntryArea Move=60,3390,11640,210 BackColor=PaleBlue ForeColor=Navy Alignment=2
Lbl_UsedGlasses Move=9300,7320,2400,210 BackColor=PaleBlue ForeColor=Navy FontSize=7 Alignment=2
Lbl_TotalInventoryList Move=60,7320,9180,210 BackColor=PaleBlue ForeColor=Navy Alignment=2
Frm_LeftRight Move=60,210,7440,3120
Frm_Left_Right Move=7560,1230,6555,840
frm_Gender Move=7560,0,5340,555
Frm_LensType Move=7560,600,5880,585
Frm_PersonsList Move=9300,7530,2400,2520
Frm_Selection Move=60,3600,11640,3000
Frm_LeftSelection in=Frm_Selection Move=60,660,11520,2280
Frm_LeftInventory Move=60,7530,4560,2520
Frm_RightInventory Move=4680,7530,4560,2520
Lbl_LeftCover in=Frm_LeftRight Left=120 Width=2280 Height=600 ForeColor=Navy FontBold=true Alignment=2
Lbl_RightCover in=Frm_LeftRight Left=2760 Width=2280 Height=600 ForeColor=Navy FontBold=true Alignment=2
Lbl_Sphere_Left in=Frm_LeftRight Move=120,1440,660,225 Alignment=2
Lbl_Sphere_Right in=Frm_LeftRight Move=2760,1440,660,225 Alignment=2
Lbl_Cylinder_Left in=Frm_LeftRight Move=1005,1440,690,225 Alignment=2
Lbl_Cylinder_Right in=Frm_LeftRight Move=3645,1440,690,225 Alignment=2
Lbl_Axis_Left in=Frm_LeftRight Move=1935,1440,465,225 Alignment=2
Lbl_Axis_Right in=Frm_LeftRight Move=4575,1440,465,225 Alignment=2
Lbl_LeftReadingPower in=Frm_LeftRight Top=1965 Width=1290 Height=195
Lbl_RightReadingPower in=Frm_LeftRight Top=1965 Width=1290 Height=195
Txt_Sphere_Left in=Frm_LeftRight Move=120,1680,660,285 Text="+XX.XX" Alignment=2
Txt_Cylinder_Left in=Frm_LeftRight Move=1020,1680,660,285 Text="+XX.XX" Alignment=2
Txt_Axis_Left in=Frm_LeftRight Move=1935,1680,465,285 Text="XXX" Alignment=2
Txt_Sphere_Right in=Frm_LeftRight Move=2760,1680,660,285 Text="+XX.XX" Alignment=2
Txt_Cylinder_Right in=Frm_LeftRight Move=3660,1680,660,285 Text="+XX.XX" Alignment=2
Txt_Axis_Right in=Frm_LeftRight Move=4575,1680,465,285 Text="XXX" Alignment=2
Txt_LeftReadingPower in=Frm_LeftRight Move=120,2160,660,270 Text="+XX.XX" Alignment=2
Txt_RightReadingPower in=Frm_LeftRight Move=2760,2160,660,270 Text="+XX.XX" Alignment=2
Txt_LeftAdd in=Frm_LeftRight Move=840,2160,600,270 Text="X.XX" Alignment=2
Txt_RightAdd in=Frm_LeftRight Move=3480,2160,600,270 Text="X.XX" Alignment=2
Txt_Sphere_Equ_Left in=Frm_LeftRight Move=1740,2160,660,270 Text="+XX.XX" Locked=true Alignment=2
Txt_Sphere_Equ_Right in=Frm_LeftRight Move=4380,2160,660,270 Text="+XX.XX" Locked=true Alignment=2
Lbl_Sphere_Equ_Left in=Frm_LeftRight Move=1920,1965,480,195 Caption="S.E." Alignment=2
Lbl_Sphere_Equ_Right in=Frm_LeftRight Move=4560,1965,480,195 Caption="S.E." Alignment=2
Line1 in=Frm_LeftRight Points=2580,150,2580,2640 BorderColor=Grey
Lbl_Left_Prescription in=Frm_Left_Right Move=120,240,3120,225 FontBold=true
Lbl_Right_Prescription in=Frm_Left_Right Move=3300,240,3120,225 FontBold=true
Lbl_LeftConfidenceValue in=Frm_LeftRight Move=120,2820,1560,210 Visible=false Alignment=1
Lbl_RightConfidenceValue in=Frm_LeftRight Move=2760,2820,1560,210 Visible=false Alignment=1
Txt_LeftConfidenceValue in=Frm_LeftRight Move=1680,2790,420,270 Text="10" Visible=false Alignment=2
Txt_RightConfidenceValue in=Frm_LeftRight Move=4320,2790,420,270 Text="10" Visible=false Alignment=2
Lbl_Age in=Frm_LeftRight Left=5160 Top=1230 Width=840 Height=300 BackColor=Cyan
Txt_Age in=Frm_LeftRight Move=6120,1200,720,360 Text=" " FontSize=12 FontBold=true Alignment=2
Cmd_SetAdd in=Frm_LeftRight Move=5160,1830,2220,540
Lbl_PersonNr in=Frm_LeftRight Move=5160,330,840,210
Txt_PersonNumber in=Frm_LeftRight Move=6120,330,1200,360 Text="1" FontSize=12 FontBold=true Alignment=2
Chk_AutoBypass in=Frm_LeftRight Move=5160,2480,2220,255
Lbl_Left_Amp in=Frm_LeftRight Move=5160,2820,480,210 Visible=false Alignment=1
Lbl_Right_Amp in=Frm_LeftRight Move=6240,2820,480,210 Visible=false Alignment=1
Txt_Left_AMP in=Frm_LeftRight Move=5700,2790,480,270 Visible=false FontBold=true Locked=true Alignment=2
Txt_Right_AMP in=Frm_LeftRight Move=6780,2790,480,270 Visible=false FontBold=true Locked=true Alignment=2
Lbl_ReadingNr Move=12120,2100,1260,330 Visible=false FontSize=7 WordWrap=true
Txt_ReadingNr Move=13440,2115,675,285 Visible=false Locked=true Alignment=2
Lbl_AutorefractorType Move=5760,7095,2400,210 Visible=false
Cmd_SphereLeftUp in=Frm_LeftRight Left=795 Width=195 Height=240 Caption="▲" ToolTipText="Sphere up .25 (left eye)"
                 TabStop=false FontSize=6.75
Cmd_SphereLeftDown in=Frm_LeftRight Left=795 Width=195 Height=125 Caption="▼" ToolTipText="Sphere down .25 (left eye)"
                   TabStop=false FontSize=6.75
Cmd_SphereRightUp in=Frm_LeftRight Left=3435 Width=195 Height=240 Caption="▲" ToolTipText="Sphere up .25 (right eye)"
                  TabStop=false FontSize=6.75
Cmd_SphereRightDown in=Frm_LeftRight Left=3435 Width=195 Height=125 Caption="▼"
                    ToolTipText="Sphere down .25 (right eye)" TabStop=false FontSize=6.75
Cmd_CylinderLeftUp in=Frm_LeftRight Move=1695,1600,210,240 Caption="▲" ToolTipText="Cylinder up .25 (left eye)"
                   TabStop=false FontSize=6.75
Cmd_CylinderLeftDown in=Frm_LeftRight Move=1695,1840,210,240 Caption="▼" ToolTipText="Cylinder down .25 (left eye)"
                     TabStop=false FontSize=6.75
Cmd_CylinderRightUp in=Frm_LeftRight Move=4335,1600,210,240 Caption="▲" ToolTipText="Cylinder up .25 (right eye)"
                    TabStop=false FontSize=6.75
Cmd_CylinderRightDown in=Frm_LeftRight Move=4335,1840,210,240 Caption="▼" ToolTipText="Cylinder down .25 (right eye)"
                      TabStop=false FontSize=6.75
Cmd_AddLeftUp in=Frm_LeftRight Left=1455 Width=210 Height=240 Caption="▲" ToolTipText="Add up .25 (left eye)"
              TabStop=false FontSize=6.75
Cmd_AddLeftDown in=Frm_LeftRight Left=1455 Width=210 Height=240 Caption="▼" ToolTipText="Add down .25 (left eye)"
                TabStop=false FontSize=6.75
Cmd_AddRightUp in=Frm_LeftRight Left=4095 Width=210 Height=240 Caption="▲" ToolTipText="Add up .25 (right eye)"
               TabStop=false FontSize=6.75
Cmd_AddRightDown in=Frm_LeftRight Left=4095 Width=210 Height=240 Caption="▼" ToolTipText="Add down .25 (right eye)"
                 TabStop=false FontSize=6.75
Cmd_Age1Up in=Frm_LeftRight Move=6480,990,360,210 Caption="▲" ToolTipText="Age up 1" TabStop=false FontSize=6.75
Cmd_Age1Down in=Frm_LeftRight Move=6480,1560,360,210 Caption="▼" ToolTipText="Age down 1" TabStop=false FontSize=6.75
Cmd_Age10Up in=Frm_LeftRight Move=6120,990,360,210 Caption="▲" ToolTipText="Age up 10" TabStop=false FontSize=6.75
Cmd_Age10Down in=Frm_LeftRight Move=6120,1560,360,210 Caption="▼" ToolTipText="Age down 10" TabStop=false
              FontSize=6.75
Cmd_Patient1Up in=Frm_LeftRight Move=7080,120,240,210 Caption="▲" ToolTipText="Person number up 1" TabStop=false
               FontSize=6.75
Cmd_Patient1Down in=Frm_LeftRight Move=7080,690,240,210 Caption="▼" ToolTipText="Person number down 1" TabStop=false
                 FontSize=6.75
Cmd_Patient10Up in=Frm_LeftRight Move=6840,120,240,210 Caption="▲" ToolTipText="Person number up 10" TabStop=false
                FontSize=6.75
Cmd_Patient10Down in=Frm_LeftRight Move=6840,690,240,210 Caption="▼" ToolTipText="Person number down 10" TabStop=false
                  FontSize=6.75
Cmd_Patient100Up in=Frm_LeftRight Move=6600,120,240,210 Caption="▲" ToolTipText="Person number up 100" TabStop=false
                 FontSize=6.75
Cmd_Patient100Down in=Frm_LeftRight Move=6600,690,240,210 Caption="▼" ToolTipText="Person number down 100"
                   TabStop=false FontSize=6.75
Cmd_Patient1000Up in=Frm_LeftRight Move=6360,120,240,210 Caption="▲" ToolTipText="Person number up 1000" TabStop=false
                  FontSize=6.75
Cmd_Patient1000Down in=Frm_LeftRight Move=6360,690,240,210 Caption="▼" ToolTipText="Person number down 1000"
                    TabStop=false FontSize=6.75
Cmd_Patient10000Up in=Frm_LeftRight Move=6120,120,240,210 Caption="▲" ToolTipText="Person number up 10000"
                   TabStop=false FontSize=6.75
Cmd_Patient10000Down in=Frm_LeftRight Move=6120,690,240,210 Caption="▼" ToolTipText="Person number down 10000"
                     TabStop=false FontSize=6.75
Cmd_LeftConfidenceUP in=Frm_LeftRight Move=2115,2775,240,150 Caption="▲" ToolTipText="Confidence up 1" Visible=false
                     TabStop=false FontSize=6.75
Cmd_LeftConfidenceDown in=Frm_LeftRight Move=2115,2925,240,150 Caption="▼" ToolTipText="Confidence down 1"
                       Visible=false TabStop=false FontSize=6.75
Cmd_RightConfidenceUP in=Frm_LeftRight Move=4755,2775,240,150 Caption="▲" ToolTipText="Confidence up 1" Visible=false
                      TabStop=false FontSize=6.75
Cmd_RightConfidenceDown in=Frm_LeftRight Move=4755,2925,240,150 Caption="▼" ToolTipText="Confidence down 1"
                        Visible=false TabStop=false FontSize=6.75
Cmd_CalculateDataClear Move=11760,4050,2355,450 FontSize=12 FontBold=true
Cmd_RestoreLeft in=Frm_LeftRight Move=120,420,1560,270
Cmd_RestoreRight in=Frm_LeftRight Move=2760,420,1560,270
Chk_BlindLeft in=Frm_LeftRight Move=120,150,900,255
Chk_BlindRight in=Frm_LeftRight Move=2760,150,900,255
Chk_DominantLeft in=Frm_LeftRight Move=1080,150,1320,255 Caption="Dominant?"
Chk_DominantRight in=Frm_LeftRight Move=3720,150,1320,255 Caption="Dominant?"
Opt_DoNotCare in=frm_Gender Left=60 Top=240 Height=255 Value=true
Opt_EitherMaleFemale in=frm_Gender Top=240 Height=255
Opt_Male in=frm_Gender Top=240 Height=255
Opt_Female in=frm_Gender Top=240 Height=255
Opt_Child in=frm_Gender Top=240 Height=255
Chk_Add_Either Move=12960,240,1155,255 Caption="+ Either"
Opt_LensDoNotCare in=Frm_LensType Left=15 Height=255 Value=true
Opt_LensBiFocal in=Frm_LensType
Opt_Progressive in=Frm_LensType Left=4440 Width=1320 Height=255
Opt_Readers in=Frm_LensType
Opt_LensSingle in=Frm_LensType Left=2430 Width=960 Height=255
Chk_NOEquiv in=Frm_Left_Right Move=120,510,2400,255 Value=1
Chk_NOEquivLeft in=Frm_Left_Right Move=2600,510,1900,255 Value=1
Chk_NOEquivRight in=Frm_Left_Right Move=4560,510,1900,255 Value=1
Lbl_MatchReading Move=7560,2145,2100,225 Alignment=1
Chk_PlusBifocals Move=9720,2130,1200,255
Chk_OnlyBifocals Move=10980,2130,1080,255
Chk_OverPlus Move=11100,2430,1440,360 Value=1
Chk_Overminus Move=7560,2430,255,255 Value=1
Lbl_NoOverMinusAge Move=7815,2460,2700,225
Txt_YearsOverMinus Move=10560,2415,420,285 Text="35" Alignment=2
Lbl_OrvaneRule Move=12600,2460,1515,225 ForeColor=Blue FontUnderline=true
Cmd_Default Move=10380,2790,1080,390 BackColor=Yellow Style=1
CMD_2DefDev2 Move=9660,2790,660,390 Caption="D/2" BackColor=Cyan Style=1
CMD_2DefDev4 Move=8940,2790,660,390 Caption="D/4" BackColor=Cyan Style=1
Cmd_2DefTimes2 Move=11520,2790,660,390 Caption="D*2" BackColor=Cyan Style=1
Cmd_MAX Move=12240,2790,780,390 BackColor=Cyan Style=1
Cmd_2Exact_Match Move=7560,2790,1320,390 BackColor=Cyan Style=1
Chk_English Move=13080,2790,1035,255 Caption="English" Value=1
Chk_Español Move=13080,3060,1035,255 Caption="Español"
Cmd_LeftCutBackSearch Move=11760,4590,2355,330
Cmd_RightCutBackSearch Move=11760,4950,2355,330
Cmd_BothCutBackSearch Move=11760,5310,2355,330
Cmd_LeftResetCutBack Left=11760 Top=5700 Height=450
Cmd_RightResetCutBack Move=11760,6180,1830,450
Cmd_BothReset Move=11760,6660,2355,330
Lbl_LeftCutBackCount Move=11760,7020,1620,420 FontSize=7 WordWrap=true
Lbl_RightCutBackCount Move=11760,7470,1620,420 FontSize=7 WordWrap=true
Txt_LeftCutBackCount Move=13620,5782,495,285 Text="000" Locked=true Alignment=2
Txt_RightCutBackCount Move=13620,6262,495,285 Text="000" Locked=true Alignment=2
Cmd_Search Move=11760,3390,2355,600 FontSize=13.5 FontBold=true
Lbl_Status in=Frm_Selection Move=5280,315,720,225 Alignment=1
Txt_Status in=Frm_Selection Move=6060,270,2340,285 Locked=true
Lst_LeftSelection in=Frm_LeftSelection Move=60,450,11400,1770 ToolTipText="Click a pair to give it out."
                  FontName="Courier New" FontSize=7.5 Sorted=true
Lbl_Closeness in=Frm_LeftSelection Move=105,240,360,195 Caption="Cls." FontName="Courier New" FontSize=7.5
Lbl_LeftNr in=Frm_LeftSelection Move=555,240,540,195 FontName="Courier New" FontSize=7.5
Lbl_LeftSphere in=Frm_LeftSelection Move=1095,240,450,195 FontName="Courier New" FontSize=7.5
Lbl_LeftCylinder in=Frm_LeftSelection Move=1635,240,450,195 FontName="Courier New" FontSize=7.5
Lbl_LeftAxis in=Frm_LeftSelection Move=2175,240,360,195 FontName="Courier New" FontSize=7.5
Lbl_LeftAdd in=Frm_LeftSelection Move=2535,240,990,195 FontName="Courier New" FontSize=7.5
Lbl_PD in=Frm_LeftSelection Move=3885,240,270,195 Caption="PD" FontName="Courier New" FontSize=7.5
Lbl_RejectNr in=Frm_LeftSelection Move=4155,240,360,195 FontName="Courier New" FontSize=7.5
Lbl_LeftMatchFlag in=Frm_LeftSelection Move=4515,240,630,195 FontName="Courier New" FontSize=7.5
Lbl_RightSphere in=Frm_LeftSelection Move=5775,240,450,195 FontName="Courier New" FontSize=7.5
Lbl_RightCylinder in=Frm_LeftSelection Move=6315,240,450,195 FontName="Courier New" FontSize=7.5
Lbl_RightAxis in=Frm_LeftSelection Move=6855,240,360,195 FontName="Courier New" FontSize=7.5
Lbl_RightAdd in=Frm_LeftSelection Move=7215,240,990,195 FontName="Courier New" FontSize=7.5
Lbl_LeftSunGlasses in=Frm_LeftSelection Move=8835,240,90,195 Caption="S" FontName="Courier New" FontSize=7.5
Lbl_LeftReading in=Frm_LeftSelection Move=8925,240,90,195 Caption="R" FontName="Courier New" FontSize=7.5
Lbl_LeftProgressive in=Frm_LeftSelection Move=9015,240,90,195 Caption="P" FontName="Courier New" FontSize=7.5
Lbl_LeftBifocals in=Frm_LeftSelection Move=9105,240,90,195 Caption="B" FontName="Courier New" FontSize=7.5
Lbl_GenderSearch in=Frm_LeftSelection Move=9285,240,630,195 FontName="Courier New" FontSize=7.5
Lbl_MatchFlag in=Frm_LeftSelection Move=9915,240,630,195 FontName="Courier New" FontSize=7.5
Lbl_Recommendation Move=60,6630,5640,645 Visible=false BackColor=PaleYellow ForeColor=Red FontBold=true Alignment=2
                   WordWrap=true
Lbl_HelpMeFindSomething Move=5760,6630,2400,435 BackColor=Yellow Alignment=2 WordWrap=true
Cmd_RunAdvisor Move=8220,6630,3000,435 BackColor=Green Style=1
Cmd_Wizard_Help Move=11280,6630,420,435 Caption="??" BackColor=Green Style=1
Cmd_PrintList in=Frm_Selection Move=120,240,900,360
Lbl_NrToPrint in=Frm_Selection Left=1620 Width=2040
Txt_PrintNr in=Frm_Selection Move=1080,270,480,285 Text="10" Alignment=2
Chk_Prescription in=Frm_Selection Move=3660,285,1500,255 Value=1
Cmd_PrescriptionSave in=Frm_Selection Move=8520,240,2400,360
Txt_UnmatchedCount in=Frm_Selection Move=10980,270,540,285 Text="0" Locked=true Alignment=2
Lst_LeftInventory in=Frm_LeftInventory Move=60,450,4440,2010 ToolTipText="Click a pair to give it out or reject it."
                  FontName="Courier New" FontSize=7.5 Sorted=true
Lst_RightInventory in=Frm_RightInventory Move=60,450,4440,2010 ToolTipText="Click a pair to give it out or reject it."
                   FontName="Courier New" FontSize=7.5 Sorted=true
Lst_PersonsList in=Frm_PersonsList Move=60,450,2280,1380 ToolTipText="Click a line to return the pair."
                FontName="Courier New" FontSize=7.5
Lbl_LeftNrInv in=Frm_LeftInventory Move=105,240,540,195 FontName="Courier New" FontSize=7.5
Lbl_LeftSphereInv in=Frm_LeftInventory Move=645,240,450,195 FontName="Courier New" FontSize=7.5
Lbl_LeftCylinderInv in=Frm_LeftInventory Move=1185,240,450,195 FontName="Courier New" FontSize=7.5
Lbl_LeftAxisInv in=Frm_LeftInventory Move=1725,240,360,195 FontName="Courier New" FontSize=7.5
Lbl_LeftAddInv in=Frm_LeftInventory Move=2085,240,1080,195 FontName="Courier New" FontSize=7.5
Lbl_PDInv in=Frm_LeftInventory Move=3435,240,180,195 Caption="PD" FontName="Courier New" FontSize=7.5
Lbl_RejectNrInv in=Frm_LeftInventory Move=3705,240,360,195 FontName="Courier New" FontSize=7.5
Lbl_LeftSunGlassesInv in=Frm_RightInventory Move=3345,240,90,195 Caption="S" FontName="Courier New" FontSize=7.5
Lbl_LeftProgressiveInv in=Frm_RightInventory Move=3525,240,90,195 Caption="P" FontName="Courier New" FontSize=7.5
Lbl_RightNrInv in=Frm_RightInventory Move=105,240,540,195 FontName="Courier New" FontSize=7.5
Lbl_RightSphereInv in=Frm_RightInventory Move=645,240,450,195 FontName="Courier New" FontSize=7.5
Lbl_RightCylinderInv in=Frm_RightInventory Move=1185,240,450,195 FontName="Courier New" FontSize=7.5
Lbl_RightAxisInv in=Frm_RightInventory Move=1725,240,360,195 FontName="Courier New" FontSize=7.5
Lbl_RightAddInv in=Frm_RightInventory Move=2085,240,1080,195 FontName="Courier New" FontSize=7.5
Lbl_RightReadingInv in=Frm_RightInventory Move=3435,240,90,195 Caption="R" FontName="Courier New" FontSize=7.5
Lbl_RightBifocalsInv in=Frm_RightInventory Move=3615,240,90,195 Caption="B" FontName="Courier New" FontSize=7.5
Lbl_Gender in=Frm_RightInventory Move=3705,240,540,195 FontName="Courier New" FontSize=7.5
Lbl_PersonNrs in=Frm_PersonsList Move=105,240,1170,195
Lbl_GlassesNr in=Frm_PersonsList Move=1275,240,1080,195
Lbl_Number in=Frm_LeftRight Move=5160,540,840,210
Lbl_Used Left=11760 Top=7950 Width=1080 Height=330
Txt_Used Move=12900,7935,1215,360 Text="0000" FontSize=12 FontBold=true Locked=true Alignment=2
Lbl_SetInventoryPointer Move=11760,8340,1080,420 WordWrap=true
Txt_InventoryNr Move=12900,8400,1215,285 Alignment=2
Lbl_AutoRefresh in=Frm_PersonsList Left=60 Top=2220 Width=2280 Height=255 ForeColor=Blue Alignment=2
Lbl_NetworkJournalDown Move=8220,7095,2700,210 Visible=false ForeColor=Red FontBold=true
Lbl_Code Move=10980,7095,720,210 Visible=false ForeColor=Red
Cmd_ClearReload Move=11760,8790,2355,360
Cmd_ListPersons in=Frm_PersonsList Move=60,1860,2280,330
Cmd_ReadingGlasses Move=11760,9180,1140,360 Caption=#171 ToolTipText="Count of reading glasses by power."
Cmd_DisplayLensFrames Move=12960,9180,1155,360 Caption="Frames" ToolTipText="Count of lenses and frames."
Lbl_PracticePlay in=Frm_LeftRight Move=0,2790,5100,240 Visible=false BackColor=Red ForeColor=White FontBold=true
                 Alignment=2
Img_Backwards in=Frm_LeftRight Move=1700,2380,450,300 Visible=false Picture="arrow-left" Stretch=true
Txt_Play_Person_Nr in=Frm_LeftRight Move=2320,2380,720,285 Visible=false Alignment=2
Img_Forward in=Frm_LeftRight Move=3100,2380,450,300 Visible=false Picture="arrow-right" Stretch=true
Cmd_Flip in=Frm_LeftRight Move=120,2430,1200,330
Cmd_Sizer Move=11760,9630,600,390 ToolTipText="HOME: window to the top left corner at its design size." Visible=false
Cmd_CloseProgram Move=12435,9630,1680,390 FontBold=true
Tmr_InventoryMovement Interval=200
Tmr_RefreshPersonList Interval=1000
Tmr_SaveInventory Interval=1000
Tmr_HandyRef Enabled=false
FileMenu Caption="&File"
SaveDeletedRejectedInventory Caption="&Save Deleted / Rejected Inventory"
SaveUNMatchedMeasurementsFile Caption="Save &Un-Matched Measurements File"
LoadPreviousAutorefractorMeasurements Caption="&Load Previous Autorefractor and Manual Measurements"
RemoveReadersFromInventory Caption="&Remove all Readers from inventory."
ReportsMenu Caption="&Reports"
DeletedReport Caption="&Deleted Item Report"
RejectedReport Caption="&Rejected Item Report"
VacantLocationsReport Caption="&Vacant Location Report (Includes Deleted items)"
DisplayNoMatchMeasurements Caption="&Display Measurements without a match"
DisplayListOfReadersInInventory Caption="&List all Readers"
SetOptions Caption="&Options"
HelpMenu Caption="&Help"
HelpProgram Caption="&Help"
HelpReportsDropdown Caption="Help &Reports Dropdown"
HelpFileDropdown Caption="Help &File Dropdown"
HelpPrescriptionModificationWizard Caption="Help &Prescription Modification Wizard"
EnableDisablePracticePlay Caption="&Enable / Disable Practice Play"
TellAbout Caption="&About"
UpdateProgram Caption="&Update Program"
AutoRefractorDataCapture Caption="&Training: Show autorefractor Data Capture Window"
ExitProgram Caption=#86
SpanishMenu Caption="           &Menú Español"
)design";

}  // namespace

// Builds the window's starting state in two passes over the same form object, each covering what
// the other leaves out. Lbl_LeftCover shows the split: the table gives its left edge, width,
// height and colours but no top and no caption, so those have to come from the English pass.
// Opt_LensBiFocal goes further and gets nothing from the table but its container. A control added
// to the window therefore needs its language-dependent values in the English texts and the rest in
// kDesign; leaving out either half leaves it only partly set up.
void Frm_Sightbin::designLayout() {
  // This pass runs first so that the table has the last word. If a property is set in both places,
  // the value in kDesign replaces the English one: adding a Top to Lbl_LeftCover in the table, for
  // example, would override the position set here. Keep captions and positions that change with
  // the language out of the table, or the two sources will drift apart.
  applyEnglishDesignTexts(*this);
  // Applies every entry of kDesign to this form, with designText handed over for the table's
  // texts. Captions written as #171 or #86 hold a number in place of quoted words, so their
  // wording cannot be edited in the table. Some controls share space and rely on starting hidden:
  // Lbl_PracticePlay covers 0 to 5100 across from top 2790 in Frm_LeftRight, the same band as the
  // confidence labels, boxes and arrows, so code that shows one group must keep the other hidden.
  // The starting choices are set here too: "do not care" for gender and lens type, and English
  // checked with Español left unchecked.
  applyDesign(*this, kDesign, designText);
}

}  // namespace lv
