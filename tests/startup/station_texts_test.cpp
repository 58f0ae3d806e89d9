#include "startup/station_texts.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "startup/string_table.h"

namespace lv {
namespace {

// The places %1 to %9 a text holds.
std::set<char> placesOf(const std::string& text) {
  std::set<char> places;
  for (std::size_t i = 0; i + 1 < text.size(); ++i) {
    if (text[i] == '%' && text[i + 1] == '%') {
      ++i;
    } else if (text[i] == '%' && text[i + 1] >= '1' && text[i + 1] <= '9') {
      places.insert(text[i + 1]);
    }
  }
  return places;
}

// Every row is written in both languages, fills the same places (a Spanish
// text that dropped the file name would hide where the record is), and
// breaks lines only with CR LF.
TEST(StationTexts, EveryTextStandsInBothLanguagesWithTheSamePlaces) {
  for (int i = 0; i < static_cast<int>(StationText::Count); ++i) {
    const auto name = static_cast<StationText>(i);
    const std::string english = stationTextEnglish(name), spanish = stationTextSpanish(name);
    SCOPED_TRACE(english);
    EXPECT_FALSE(english.empty());
    EXPECT_FALSE(spanish.empty());
    EXPECT_EQ(placesOf(english), placesOf(spanish));
    for (const std::string& text : {english, spanish}) {
      for (std::size_t k = 0; k < text.size(); ++k) {
        if (text[k] == '\n') {
          EXPECT_TRUE(k > 0 && text[k - 1] == '\r') << "a bare line feed";
        }
      }
    }
  }
}

TEST(StationTexts, PlacesAreFilledInTheLanguageAsked) {
  struct Case {
    int language;
    StationText text;
    std::initializer_list<std::string> args;
    std::string expected;
  };
  const Case cases[] = {
      {kLanguageEnglish, StationText::GiveOutAlreadyGivenOut, {"45", "123"},
       "Pair number 45 has already been given out to person 123 (at another station or earlier). It is not given out "
       "again."},
      {kLanguageSpanish, StationText::GiveOutAlreadyGivenOut, {"45", "123"},
       "El par número 45 ya fue entregado a la persona 123 (en otra estación o antes). No se entrega otra vez."},
      {kLanguageSpanish, StationText::GiveOutNowGivenToOther, {"105", "30", "17"},
       "El par número 105 está ahora entregado a la persona 30, no a la persona 17 (cambiado en otra estación). No "
       "se devuelve."},
      // A language the table does not know reads English: a message is never empty.
      {0, StationText::JournalInNetwork, {}, "It is in the network journal."},
      {3, StationText::DamagedLinesMore, {"7"}, " and 7 more"},
      {kLanguageSpanish, StationText::DamagedLinesMore, {"7"}, " y 7 más"},
      // A place without an argument stays as written.
      {kLanguageEnglish, StationText::FileErrorOther, {}, "Error %1"},
      // A value that itself holds "%2" is not filled again.
      {kLanguageEnglish, StationText::FileError, {"%2", "Disk full"}, " (error %2: Disk full)"},
  };
  for (const Case& c : cases) EXPECT_EQ(stationText(c.language, c.text, c.args), c.expected);
}

TEST(StationTexts, FileErrorsAreWordedInTheOperatorsLanguage) {
  struct Case {
    int error;
    const char* english;
    const char* spanish;
  };
  const Case cases[] = {{0, "", ""},
                        {53, "File not found", "Archivo no encontrado"},
                        {61, "Disk full", "Disco lleno"},
                        {70, "Permission denied", "Permiso denegado"},
                        {76, "Path not found", "Ruta no encontrada"},
                        {57, "Error 57", "Error 57"}};
  for (const Case& c : cases) {
    EXPECT_EQ(fileErrorWords(kLanguageEnglish, c.error), c.english);
    EXPECT_EQ(fileErrorWords(kLanguageSpanish, c.error), c.spanish);
  }
}

}  // namespace
}  // namespace lv
