// The design fonts resolve to the installed stand-ins, whatever else the
// machine has, so captions and printouts measure the same everywhere.
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetricsF>

#include "qtview/qt_convert.h"
#include "qtview/view_test_support.h"

namespace lv::qt {
namespace {

TEST(DesignFonts, EachDesignNameResolvesToItsInstalledFamily) {
  auto app = ensureApplication();
  struct Case {
    const char* design;
    const char* family;
    bool fixedPitch;
  } cases[] = {
      {"MS Sans Serif", "Liberation Sans", false}, {"", "Liberation Sans", false},
      {"Courier New", "Liberation Mono", true},    {"MS Serif", "Liberation Serif", false},
      {"Small Fonts", "Liberation Sans Narrow", false}, {"Times New Roman", "Liberation Serif", false},
      {"ARIAL", "Liberation Sans", false},
  };
  for (const Case& c : cases) {
    FontSpec wanted;
    wanted.name = c.design;
    wanted.size = 10;
    wanted.bold = true;
    const QFont font = toQFont(wanted);
    const QFontInfo info(font);
    EXPECT_EQ(info.family().toStdString(), c.family) << c.design;
    EXPECT_EQ(info.fixedPitch(), c.fixedPitch) << c.design;
    EXPECT_TRUE(info.bold()) << c.design;
    EXPECT_DOUBLE_EQ(font.pointSizeF(), 10) << c.design;
  }
}

TEST(DesignFonts, AdvanceWidthsAreTheMetricCompatibleOnes) {
  auto app = ensureApplication();
  // Liberation Mono has Courier New's advance: 0.6 em per character, at any
  // hinting; a substitute with other metrics would paginate differently.
  FontSpec mono;
  mono.name = "Courier New";
  mono.size = 12;
  QFont font = toQFont(mono);
  font.setPixelSize(100);
  const QFontMetricsF fm(font);
  EXPECT_NEAR(fm.horizontalAdvance(QString(10, 'W')), 600, 1);
  EXPECT_NEAR(fm.horizontalAdvance(QString(10, 'i')), 600, 1);
}

}  // namespace
}  // namespace lv::qt
