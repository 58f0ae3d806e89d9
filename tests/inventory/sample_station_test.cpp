// The demo station in samples/: its inventory loads whole and its options
// file lets the program start without the options window.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "inventory/inventory_fixture.h"

namespace lv::test {
namespace {

const std::string kSamples = std::string(LV_SOURCE_DIR) + "/samples";

using SampleStationTest = InventoryTest;

TEST_F(SampleStationTest, SampleInventoryLoadsEveryPairAndItsCounts) {
  std::filesystem::copy_file(kSamples + "/Total_Inventory.txt", dataFile("Total_Inventory.txt"));
  sb.Get_Readings();
  EXPECT_EQ(sb.InventoryCount, 3000);
  EXPECT_GT(sb.HighestInventoryNr, 3000);
  EXPECT_EQ(sb.Txt_Status.text(), "  Loaded:  3000");
  EXPECT_EQ(sb.InventoryComment[5], "montura niño");  // Windows-1252 on disk
  int readers = 0, bifocals = 0, progressives = 0, sunglasses = 0, cylinders = 0;
  for (int k = 1; k <= sb.InventoryCount; ++k) {
    readers += sb.InventoryReaders[k];
    bifocals += sb.InventoryBifocal[k];
    progressives += sb.InventoryProgressive[k];
    sunglasses += sb.InventorySunglasses[k];
    cylinders += sb.InventoryCylinderLeft[k] != 0;
    ASSERT_GE(sb.InventorySphereLeft[k], -8.0);
    ASSERT_LE(sb.InventorySphereLeft[k], 6.0);
  }
  EXPECT_GT(readers, 100);
  EXPECT_GT(bifocals, 100);
  EXPECT_GT(progressives, 100);
  EXPECT_GT(sunglasses, 50);
  EXPECT_GT(cylinders, 1000);
  EXPECT_NE(st.Frm_ReadingGlasses.Txt_Total.text(), "000");
  EXPECT_NE(st.Frm_LensFrames.Txt_LensTotal(0).text(), "000");
  EXPECT_NE(st.Frm_LensFrames.Txt_FrameAdultTotal.text(), "000");
}

TEST(SampleStartTest, StartsWithTheSampleOptionsWithoutTheOptionsWindow) {
  HeadlessPlatform p;
  const std::string data = p.documentsDir() + "/Eyevault";
  const std::string options = p.allUsersDir() + "/Application Data/Specvault";
  std::filesystem::create_directories(data);
  std::filesystem::create_directories(options);
  std::filesystem::copy_file(kSamples + "/Total_Inventory.txt", data + "/Total_Inventory.txt");
  std::filesystem::copy_file(kSamples + "/Eyestock-Options.txt", options + "/Eyestock-Options.txt");
  Station st(p);
  st.start();
  EXPECT_TRUE(p.headless().modalsShown.empty());
  EXPECT_TRUE(p.messageBoxes().empty());
  EXPECT_TRUE(st.Frm_Sightbin.InventoryLoaded);
  EXPECT_EQ(st.Frm_Sightbin.InventoryCount, 3000);
}

}  // namespace
}  // namespace lv::test
