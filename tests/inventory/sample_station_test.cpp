// The demo station in samples/: its inventory loads whole and its options
// file lets the program start without the options window.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "inventory/inventory_fixture.h"

namespace lv::test {
namespace {

// Checks the files under samples/ against the code that has to read them. One test loads the
// inventory through the fixture's station, one matches the readings log line by line without any
// station, and one builds its own platform and runs the whole start-up. Changing a sample file can
// therefore break the expected counts here with no change to the program.
const std::string kSamples = std::string(LV_SOURCE_DIR) + "/samples";

using SampleStationTest = InventoryTest;

TEST_F(SampleStationTest, SampleInventoryLoadsEveryPairAndItsCounts) {
  std::filesystem::copy_file(kSamples + "/Total_Inventory.txt", dataFile("Total_Inventory.txt"));
  sb.Get_Readings();
  EXPECT_EQ(sb.InventoryCount, 3000);
  EXPECT_GT(sb.HighestInventoryNr, 3000);
  EXPECT_EQ(sb.Txt_Status.text(), "  Loaded:  3000");
  // The ñ is a single byte on disk, so this fails if the loader takes the bytes over without
  // converting them.
  EXPECT_EQ(sb.InventoryComment[5], "montura niño");  // Windows-1252 on disk
  int readers = 0, bifocals = 0, progressives = 0, sunglasses = 0, cylinders = 0;
  // Pairs are numbered from 1, so the loop runs up to and including InventoryCount.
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

// The demo's readings log is in the format the station writes: ten fields,
// the right eye first, the date and time as the station writes them, CR LF.
TEST(SampleReadingsLogTest, EveryLineIsAReadingAsTheStationWritesIt) {
  // Binary mode keeps CR LF as it stands on every platform.
  std::ifstream in(kSamples + "/AutoRefractorReadings.txt", std::ios::binary);
  ASSERT_TRUE(in);
  std::stringstream all;
  all << in.rdbuf();
  const std::string text = all.str();
  ASSERT_FALSE(text.empty());
  ASSERT_EQ(text.substr(text.size() - 2), "\r\n");
  const std::string power = R"([+-]?\d+\.\d\d)", axis = R"(\d{1,3})";
  // The second field may be empty. Powers need two decimals, with or without a sign: +1.25 and
  // 1.25 match, 1.5 does not.
  const std::regex reading(R"(\d+,(\d{1,2})?,)" + power + "," + power + "," + axis + "," + power + "," + power +
                           "," + axis + R"(,12/1\d/2026,\d{1,2}:\d\d:\d\d [AP]M)");
  int lines = 0;
  for (std::size_t at = 0; at < text.size(); ++lines) {
    const std::size_t end = text.find("\r\n", at);
    ASSERT_NE(end, std::string::npos);
    const std::string line = text.substr(at, end - at);
    EXPECT_TRUE(std::regex_match(line, reading)) << line;
    // Lines are split at CR LF only, so a lone LF would stay inside a line and show up here.
    EXPECT_EQ(line.find('\n'), std::string::npos) << line;
    at = end + 2;
  }
  EXPECT_GE(lines, 30);
}

TEST(SampleStartTest, StartsWithTheSampleOptionsWithoutTheOptionsWindow) {
  HeadlessPlatform p;
  const std::string data = p.documentsDir() + "/Eyevault";
  const std::string options = p.allUsersDir() + "/Application Data/Specvault";
  std::filesystem::create_directories(data);
  std::filesystem::create_directories(options);
  // Both files must be in place before start(), which looks for them in these two folders.
  std::filesystem::copy_file(kSamples + "/Total_Inventory.txt", data + "/Total_Inventory.txt");
  std::filesystem::copy_file(kSamples + "/Eyestock-Options.txt", options + "/Eyestock-Options.txt");
  Station st(p);
  st.start();
  // A window or message box would mean that the start needed the operator.
  EXPECT_TRUE(p.headless().modalsShown.empty());
  EXPECT_TRUE(p.messageBoxes().empty());
  EXPECT_TRUE(st.Frm_Sightbin.InventoryLoaded);
  EXPECT_EQ(st.Frm_Sightbin.InventoryCount, 3000);
}

}  // namespace
}  // namespace lv::test
