// A reading that arrives while the wizard is changing the prescription and
// searching waits until the wizard is done, then is handed over.
#include <gtest/gtest.h>

#include <string>

#include "capture_station.h"
#include "device_messages.h"

namespace lv::test {
namespace {

class WizardHandOverTest : public CaptureStation {};

TEST_F(WizardHandOverTest, TheHandOverWaitsForTheWizardsSearches) {
  startWith("NIKON RETINOMAX");
  // Enough matches that the wizard's search yields for several seconds.
  for (int k = 1; k <= 40; ++k) {
    main.InventoryNr[k] = static_cast<std::int16_t>(k);
    main.InventorySphereLeft[k] = main.InventorySphereRight[k] = -2.00;
    main.InventoryPD[k] = "M";
  }
  main.InventoryCount = 40;
  main.InventoryLoaded = true;
  main.Txt_Sphere_Left.userSetText("-2.00");
  main.Txt_Sphere_Right.userSetText("-2.00");

  syncToLook();
  port.arriveNow(device::retinomax("-01.25", "-00.50", "090", "007", "-01.00", "-00.75", "085"));

  // Every search step lets 200 ms pass: the looks fall inside the wizard's
  // opening search.
  bool changedUnderTheWizard = false;
  main.Txt_Status.onChange = [&] {
    if (wizard.seriesRunning() && main.Txt_Sphere_Left.text() != "-2.00") changedUnderTheWizard = true;
  };
  p.headless().setMsPerDoEvents(200);
  p.headless().onModalOnce("Frm_Advisor", [&](Form&) {
    EXPECT_EQ(main.Txt_Sphere_Left.text(), "-2.00");
    EXPECT_FALSE(capture.buffer.empty());  // still waiting
    wizard.Cmd_Exit.userClick();
  });
  main.Cmd_RunAdvisor.userClick();
  p.headless().setMsPerDoEvents(0);
  EXPECT_FALSE(changedUnderTheWizard);

  // Once the wizard is done, the next look hands the reading over.
  ticks(25);
  EXPECT_TRUE(capture.buffer.empty()) << capture.buffer;
  EXPECT_EQ(main.Txt_Sphere_Left.text(), "-01.00");
  EXPECT_EQ(main.Txt_Sphere_Right.text(), "-01.25");
}

}  // namespace
}  // namespace lv::test
