/*
 * Checks the two-language string table and its layout adjustments row by row, and pins selected
 * texts and measures. The texts are UTF-8, so the general checks decode them into code points and
 * count those instead of bytes. The first tests keep rules for the whole table: numbering,
 * recorded lengths, permitted letters and the set of empty rows. Later ones compare single entries
 * exactly, blanks included. The layout tests check that each adjusted entry has matching rows in
 * both languages and that chosen rows carry the expected positions, sizes and fonts.
 */
#include "startup/string_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <iterator>
#include <string>
#include <tuple>
#include <vector>

namespace lv {
namespace {

// Decodes UTF-8 into code points; nullopt when the bytes are not valid UTF-8.
std::optional<std::vector<char32_t>> decodeUtf8(const std::string& text) {
  std::vector<char32_t> out;
  for (size_t i = 0; i < text.size();) {
    // char may be signed, and a negative value would pass the test below as plain ASCII.
    const unsigned char lead = static_cast<unsigned char>(text[i]);
    int extra = 0;
    char32_t cp = 0;
    // The top bits of the lead byte tell how many bytes follow: 110 one, 1110 two, 11110 three.
    // The mask keeps the remaining bits as the start of the code point.
    if (lead < 0x80) {
      cp = lead;
    } else if ((lead & 0xE0) == 0xC0) {
      extra = 1;
      cp = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
      extra = 2;
      cp = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
      extra = 3;
      cp = lead & 0x07;
    } else {
      return std::nullopt;
    }
    // The last byte needed is at i + extra and must lie inside the text. A lone 0xC3 as the whole
    // text gives 0 + 1 >= 1 and is refused.
    if (i + extra >= text.size() && extra > 0) return std::nullopt;
    for (int k = 1; k <= extra; ++k) {
      const unsigned char next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) return std::nullopt;
      // Each continuation byte adds six bits. For "é", the bytes C3 A9, the lead leaves 0x03, and
      // 0x03 << 6 | 0x29 gives 0xE9.
      cp = (cp << 6) | (next & 0x3F);
    }
    out.push_back(cp);
    i += extra + 1;
  }
  return out;
}

// Characters as a person counts them on screen: a CR LF counts two.
int characterCount(const std::string& text) {
  auto points = decodeUtf8(text);
  // A count of -1 cannot be a real length, so the caller can tell bad UTF-8 from an empty text,
  // which counts 0.
  return points ? static_cast<int>(points->size()) : -1;
}

// True for a text that begins or ends with a blank or holds two blanks in a row, where a lost
// blank would be hard to see. The empty text is ruled out first, because front() and back() need
// at least one character.
bool needsRecordedLength(const std::string& text) {
  return !text.empty() &&
         (text.front() == ' ' || text.back() == ' ' || text.find("  ") != std::string::npos);
}

// Numbers whose rows are empty in both languages. Filling one of these rows means taking its
// number out of the set, or OnlyTheUnrequestedNumbersAreEmpty fails.
const std::set<int>& unrequestedNumbers() {
  static const std::set<int> numbers = {98,  104, 118, 119, 120, 121, 122, 123, 126, 138, 139, 140, 143,
                                        305, 401, 426, 452, 453, 454, 455, 456, 497, 498, 499, 500};
  return numbers;
}

TEST(StringTable, HoldsOneRowPerNumberInOrder) {
  const auto& entries = stringTableEntries();
  ASSERT_EQ(entries.size(), 500u);
  // Number n has to sit at index n - 1: the first row is 1 and the last 500, with no gap or
  // repeat.
  for (size_t i = 0; i < entries.size(); ++i) EXPECT_EQ(entries[i].number, static_cast<int>(i) + 1);
}

TEST(StringTable, EveryRecordedLengthMatchesItsText) {
  for (const StringEntry& e : stringTableEntries()) {
    for (auto [text, length, language] : {std::tuple{e.english, e.englishLength, "English"},
                                          std::tuple{e.spanish, e.spanishLength, "Spanish"}}) {
      SCOPED_TRACE(testing::Message() << "entry " << e.number << " " << language);
      const std::string s = text;
      const int count = characterCount(s);
      ASSERT_GE(count, 0) << "not valid UTF-8";
      // A negative recorded length means that none was recorded. Lengths count code points, so "½"
      // counts 1 although it takes two bytes.
      if (length >= 0) {
        EXPECT_EQ(count, length) << '"' << s << '"';
      } else {
        // A text with outer or doubled blanks always carries its length, so a
        // blank lost or added anywhere in such a text is caught above.
        EXPECT_FALSE(needsRecordedLength(s)) << '"' << s << '"';
      }
    }
  }
}

TEST(StringTable, TextsUseOnlyTheExpectedLetters) {
  // Catches texts damaged by a wrong encoding (mojibake, stray no-break blanks).
  const std::u32string allowed = U"áéíóúÁÉÍÓÚñÑüÜ¿¡½’“”";
  for (const StringEntry& e : stringTableEntries()) {
    for (const char* text : {e.english, e.spanish}) {
      auto points = decodeUtf8(text);
      ASSERT_TRUE(points) << "entry " << e.number;
      for (char32_t cp : *points) {
        // Printable ASCII ends at 0x7E. A no-break blank, U+00A0, is outside that range and
        // missing from `allowed`, so it fails here.
        const bool ok = (cp >= 0x20 && cp < 0x7F) || cp == U'\r' || cp == U'\n' ||
                        allowed.find(cp) != std::u32string::npos;
        EXPECT_TRUE(ok) << "entry " << e.number << " holds U+" << std::hex << static_cast<unsigned>(cp);
        if (cp == U'\r' || cp == U'\n') {
          // Line breaks come only as CR LF pairs.
          const std::string s = text;
          size_t pos = 0;
          while ((pos = s.find_first_of("\r\n", pos)) != std::string::npos) {
            // Each break found must be a whole pair, and the search then moves past both
            // characters. A lone CR or LF fails the comparison, also at the end of the text, where
            // compare() sees a single character.
            ASSERT_EQ(s.compare(pos, 2, "\r\n"), 0) << "entry " << e.number;
            pos += 2;
          }
        }
      }
    }
  }
}

TEST(StringTable, OnlyTheUnrequestedNumbersAreEmpty) {
  for (const StringEntry& e : stringTableEntries()) {
    const bool unrequested = unrequestedNumbers().count(e.number) > 0;
    EXPECT_EQ(std::string(e.english).empty(), unrequested) << "entry " << e.number;
    EXPECT_EQ(std::string(e.spanish).empty(), unrequested) << "entry " << e.number;
  }
}

TEST(StringTable, OutOfRangeNumbersAndLanguagesGiveTheEmptyText) {
  struct Case {
    int language;
    int number;
  };
  // Besides numbers below 1 and above 500, the cases pair unknown languages with numbers that do
  // exist. {2, 500} is inside the range and is empty because 500 is one of the unrequested
  // numbers. stationText() differs: it answers an unknown language in English.
  const Case cases[] = {{1, 0},  {2, 0},  {1, 501}, {2, 501}, {1, -1}, {2, -1}, {1, 32767},
                        {0, 496}, {3, 496}, {-1, 496}, {3, 1},   {0, 45},  {2, 500}};
  for (const Case& c : cases) {
    EXPECT_EQ(stringTableText(c.language, c.number), "") << c.language << "/" << c.number;
  }
  // The edges of the valid range still answer.
  EXPECT_EQ(stringTableText(1, 496), "Lensvault");
  EXPECT_EQ(stringTableText(2, 496), "Lensvault");
  EXPECT_EQ(stringTableText(1, 1).substr(0, 44), "Based upon the current patient prescription,");
}

TEST(StringTable, MultiLineEntriesKeepTheirLineBreaks) {
  EXPECT_EQ(stringTableText(1, 222), "\r\nLeft Cut-Back Count:");
  EXPECT_EQ(stringTableText(1, 223), "Right Cut-\r\nBack Count:");
  EXPECT_EQ(stringTableText(1, 16), "Search is automatically\r\n performed after any change.");

  // The wizard's help text: 32 English lines and 31 Spanish ones, with empty lines.
  const std::string en = stringTableText(1, 1);
  const std::string es = stringTableText(2, 1);
  // Splits at CR LF, so n breaks give n + 1 pieces; empty lines are kept, and the rest after the
  // last break is added even when it is empty.
  auto lines = [](const std::string& s) {
    std::vector<std::string> out;
    size_t start = 0, pos;
    while ((pos = s.find("\r\n", start)) != std::string::npos) {
      out.push_back(s.substr(start, pos - start));
      start = pos + 2;
    }
    out.push_back(s.substr(start));
    return out;
  };
  const auto enLines = lines(en);
  const auto esLines = lines(es);
  ASSERT_EQ(enLines.size(), 32u);
  ASSERT_EQ(esLines.size(), 31u);
  EXPECT_EQ(enLines[4], "");
  EXPECT_EQ(enLines[8], "2. Next change the Tolerance Multiplier first ");
  EXPECT_EQ(enLines[30], "    Restore to last Autorefractor's reading ");
  EXPECT_EQ(enLines[31], "and try again.");
  // The Spanish text is broken into lines differently, so matching passages have different
  // indexes: the closing line is 31 in English and 30 in Spanish.
  EXPECT_EQ(esLines[22], "   o deberían de. El cilindro alcanza ½ de su valor original.");
  EXPECT_EQ(esLines[29], "  *Restaurar a la última lectura del auto refractor* ");
  EXPECT_EQ(esLines[30], "e intente de nuevo.");

  // The rules text: one English line, five Spanish lines.
  EXPECT_EQ(stringTableText(1, 117).find("\r\n"), std::string::npos);
  EXPECT_EQ(lines(stringTableText(2, 117)).size(), 5u);
}

TEST(StringTable, DoubledAmpersandsAreKeptForTheControls) {
  // In a caption a single & marks the access key and && shows one &. The table has to keep both
  // signs, since a single one would be taken as an access key mark and not be shown.
  EXPECT_EQ(stringTableText(1, 228), "&Clear &&  Reload all Inventory");
  EXPECT_EQ(stringTableText(1, 218), "Right Cut-Back && Search");
  EXPECT_EQ(stringTableText(1, 106), "Verify the above left && right (Confidence Values) BEFORE search.");
  EXPECT_EQ(stringTableText(2, 218), "Reducción Derecha y Búsqueda");
}

TEST(StringTable, SpotChecks) {
  struct Case {
    int language;
    int number;
    const char* text;
  };
  const Case cases[] = {
      {1, 190, "Autorefractor Using is: "},
      {2, 190, "Autorefractor en uso: "},
      {1, 23, "Restore to last Autorefractor’s Reading"},
      {2, 136, "            ¿Esta bien?"},
      {1, 249,
       "When you search for a \"Male\" or \"Female\" pair of eyeglasses, include \"either\" along with "
       "anything found."},
      {2, 249,
       "Cuando busque un par de lentes \" Masculino \" o \" Femenino \", incluya \" Cualquiera \" junto con "
       "todo lo que encuentre."},
      {2, 328,
       "Seleccione uno: Igualar la Potencia Neta del lente (Marque la casilla) o también  (Marque la "
       "casilla) “solo”. Utilice \" Sólo \" para hacer coincidir la parte inferior de los bifocales "
       "únicamente."},
      {1, 159, " Practice     ---------------------- Play --------------------    Enabled. "},
      {2, 159, " Práctica     ---------------------- Jugar -------------------   Activado. "},
      {2, 202, "Izquierdo                                                                |  Derecho"},
      {1, 460, " Options_Window_Help-1.pdf "},
      {2, 128, "REGRESAR PAR    "},
      {1, 42,
       " Lensvault                       PRESCRIPTION MODIFICATION WIZARD                          "
       "Version 7.5-2"},
      {2, 77,
       "Esta mujer me dijo “Yo solo quiero leerle la biblia a mis nietos”. Ella está sosteniendo una "
       "Biblia nueva que nuestro ministerio le pudo dar. Con estos lentes usados, ella pudo leer "
       "claramente. Varias veces durante el día la vi sentada en las gradas leyendo y leyendo esa Biblia."},
      {2, 4, "De clic en *** para tener el derecho de remover los requerimientos BiFocales. "},
      {1, 441, "Cannot open Total_Inventory.txt File, Must place one at: "},
      {2, 363, " Hipermétrope en ambos ojos."},
      {2, 214, "Reducción Izquierda y Búsqueda"},
      {2, 68, "https://get.adobe.com/reader/ "},
      // Mended Spanish texts.
      {2, 45, "&Ayuda."},
      {2, 46, "&Sin ayuda."},
      {1, 45, "&Help."},
      {1, 46, "&No Help."},
      {2, 371, " Pero puede que no se necesiten lentes."},
      {2, 386, " Use la izquierda para leer. La derecha para distancia."},
      {2, 388, " Use la derecha para leer. La izquierda para distancia."},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(stringTableText(c.language, c.number), c.text) << c.language << "/" << c.number;
  }
  // The constant repeats entry 68, so the two must be changed together.
  EXPECT_EQ(std::string(kPdfReaderDownloadAddress), stringTableText(1, 68));
  // 88: the capture window's title, 132 blanks between its two parts.
  EXPECT_EQ(stringTableText(1, 88), "Autorefractor Data Captured." + std::string(132, ' ') + "Version 5.3-2");
  const std::string rules = stringTableText(1, 117);
  EXPECT_EQ(rules.substr(0, 30), "-- It is OK to have Myopia und");
  EXPECT_NE(rules.find("(See Rule 1). Compliments:  Dr Dalvy Orvane,OD     "), std::string::npos);
  EXPECT_EQ(rules.back(), ' ');
}

// --- Layout adjustments -------------------------------------------------------

std::vector<LayoutAdjustment> rowsFor(int language, int number) {
  return layoutAdjustmentsFor(language, number);
}

// Returns the first row for the control, or null when there is none. The pointer refers into the
// vector passed in, so that vector must outlive it.
const LayoutAdjustment* find(const std::vector<LayoutAdjustment>& rows, const std::string& control) {
  for (const auto& row : rows) {
    if (row.control == control) return &row;
  }
  return nullptr;
}

TEST(LayoutAdjustments, TwentyTwoEntriesEachInBothLanguages) {
  const std::set<int> expected = {30,  32,  53,  142, 151, 152, 156, 162, 163, 164, 165,
                                  166, 168, 169, 170, 171, 172, 177, 178, 182, 193, 213};
  std::set<int> seen;
  for (const auto& row : layoutAdjustments()) {
    seen.insert(row.number);
    EXPECT_TRUE(row.language == 1 || row.language == 2);
    EXPECT_TRUE(row.window == "Frm_Sightbin" || row.window == "Frm_Advisor") << row.window;
    EXPECT_EQ(row.index, -1);
    EXPECT_TRUE(row.left || row.top || row.width || row.height || row.fontSize || row.alignment)
        << row.number << " " << row.control;
  }
  EXPECT_EQ(seen, expected);
  for (int number : expected) {
    const auto en = rowsFor(1, number);
    const auto es = rowsFor(2, number);
    ASSERT_FALSE(en.empty()) << number;
    ASSERT_EQ(en.size(), es.size()) << number;
    // Both languages must list the same controls in the same order. A control moved for one
    // language needs its counterpart row, or a switch back would leave it where it was.
    for (size_t i = 0; i < en.size(); ++i) EXPECT_EQ(en[i].control, es[i].control) << number;
  }
}

TEST(LayoutAdjustments, NoneOutsideTheTableOrForOtherLanguages) {
  // 183 is a valid entry without rows, whereas 156 has rows, so the empty answers for languages 3
  // and 0 come from the language.
  EXPECT_TRUE(rowsFor(1, 183).empty());
  EXPECT_TRUE(rowsFor(2, 183).empty());
  EXPECT_TRUE(rowsFor(3, 156).empty());
  EXPECT_TRUE(rowsFor(0, 156).empty());
  EXPECT_TRUE(rowsFor(1, 0).empty());
  EXPECT_TRUE(rowsFor(2, 501).empty());
}

TEST(LayoutAdjustments, ReadingPowerLabelsAndSteppersOfEntry156) {
  const auto es = rowsFor(2, 156);
  const auto en = rowsFor(1, 156);
  ASSERT_EQ(en.size(), 10u);
  struct Expect {
    const char* control;
    // An unset value means that the row leaves that measure alone, and the comparison fails if the
    // table sets it after all.
    std::optional<int> enLeft, enTop, esLeft, esTop;
  };
  // Spanish moves the Add steppers 100 down (2080 to 2180) and the sphere steppers 100 up (1600 to
  // 1500); the two labels move left by 100 and 60.
  const Expect expects[] = {
      {"Lbl_LeftReadingPower", 120, {}, 20, {}},  {"Lbl_RightReadingPower", 2760, {}, 2700, {}},
      {"Cmd_AddLeftUp", {}, 2080, {}, 2180},      {"Cmd_AddRightUp", {}, 2080, {}, 2180},
      {"Cmd_AddLeftDown", {}, 2320, {}, 2420},    {"Cmd_AddRightDown", {}, 2320, {}, 2420},
      {"Cmd_SphereLeftUp", {}, 1600, {}, 1500},   {"Cmd_SphereRightUp", {}, 1600, {}, 1500},
      {"Cmd_SphereLeftDown", {}, 1840, {}, 1740}, {"Cmd_SphereRightDown", {}, 1840, {}, 1740},
  };
  for (size_t i = 0; i < std::size(expects); ++i) {
    const Expect& x = expects[i];
    EXPECT_EQ(en[i].control, x.control);
    EXPECT_EQ(en[i].window, "Frm_Sightbin");
    EXPECT_EQ(en[i].left, x.enLeft) << x.control;
    EXPECT_EQ(en[i].top, x.enTop) << x.control;
    EXPECT_EQ(es[i].left, x.esLeft) << x.control;
    EXPECT_EQ(es[i].top, x.esTop) << x.control;
    EXPECT_FALSE(en[i].width || en[i].height || en[i].fontSize || en[i].alignment);
  }
}

TEST(LayoutAdjustments, Entry142WidensTheCase4BoxesOnly) {
  for (int language : {1, 2}) {
    const auto rows = rowsFor(language, 142);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].control, "Chk_Case4_Left");
    EXPECT_EQ(rows[1].control, "Chk_Case4_Right");
    for (const auto& row : rows) {
      EXPECT_EQ(row.window, "Frm_Advisor");
      EXPECT_EQ(row.width, language == 1 ? 4095 : 5655);
      EXPECT_FALSE(row.left || row.top || row.height || row.fontSize);
    }
    EXPECT_EQ(find(rows, "Chk_Case3_Left"), nullptr);
  }
}

TEST(LayoutAdjustments, FontSizesAndAlignment) {
  // at(0) throws when an entry has no rows, which fails the test, where [0] would be undefined
  // behaviour.
  EXPECT_EQ(rowsFor(1, 182).at(0).fontSize, 10.0);
  EXPECT_EQ(rowsFor(2, 182).at(0).fontSize, 7.0);
  EXPECT_EQ(rowsFor(2, 182).at(0).control, "Lbl_AutoRefresh");

  const auto cover = rowsFor(2, 151).at(0);
  EXPECT_EQ(cover.control, "Lbl_LeftCover");
  EXPECT_EQ(cover.fontSize, 16.0);
  EXPECT_EQ(cover.top, 800);

  const auto en = rowsFor(1, 193).at(0);
  const auto es = rowsFor(2, 193).at(0);
  EXPECT_EQ(en.control, "Lbl_NrToPrint");
  // From English to Spanish the label's height grows from 300 to 420 and its top rises from 325 to
  // 240, so the lower edge goes from 625 to 660.
  EXPECT_EQ(en.height, 300);
  EXPECT_EQ(en.alignment, 0);
  EXPECT_EQ(en.top, 325);
  EXPECT_EQ(es.height, 420);
  EXPECT_EQ(es.alignment, 1);
  EXPECT_EQ(es.top, 240);

  const auto readers = rowsFor(2, 171).at(0);
  EXPECT_EQ(readers.top, 280);
  EXPECT_EQ(readers.height, 300);
  // Wide enough for "Para leer" whole.
  EXPECT_EQ(readers.left, 3300);
  EXPECT_EQ(readers.width, 960);

  const auto guide = rowsFor(2, 32);
  ASSERT_EQ(guide.size(), 4u);
  EXPECT_EQ(guide[0].control, "Lbl_Try_BiFocals");
  EXPECT_EQ(guide[0].left, 400);
  EXPECT_EQ(guide[3].control, "Label3");
  EXPECT_EQ(guide[3].left, 3980);
}

}  // namespace
}  // namespace lv
