// Every help document the program can open was built, in both languages, from
// its Markdown source.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "runtime/text.h"
#include "startup/string_table.h"
#include "support/headless_platform.h"
#include "ui/help_documents.h"

namespace lv {
namespace {

// Without LV_HELP_FOLDER there are no built documents to look at, so the test reports itself as
// skipped.
TEST(HelpDocuments, EveryDocumentTheProgramOpensExistsAfterTheBuild) {
#ifndef LV_HELP_FOLDER
  GTEST_SKIP() << "the help documents are built with the Qt view";
#else
  for (int n : helpDocumentEntries()) {
    for (int language : {kLanguageEnglish, kLanguageSpanish}) {
      const std::string name = trim(stringTableText(language, n));
      SCOPED_TRACE(name);
      // An empty name would make the path below the folder itself and leave no extension to cut
      // off.
      ASSERT_FALSE(name.empty());
      const std::string pdf = std::string(LV_HELP_FOLDER) + "/" + name;
      ASSERT_TRUE(std::filesystem::is_regular_file(pdf));
      // A PDF starts with these five bytes; the size check then rejects a file that is little more
      // than a header.
      EXPECT_EQ(test::readBytes(pdf).substr(0, 5), "%PDF-");
      EXPECT_GT(std::filesystem::file_size(pdf), 2000u);
      // Swaps the four characters of ".pdf" for ".md": Data_Entry_Help-1.pdf is looked up as
      // docs/help/Data_Entry_Help-1.md.
      const std::string source =
          std::string(LV_SOURCE_DIR) + "/docs/help/" + name.substr(0, name.size() - 4) + ".md";
      EXPECT_TRUE(std::filesystem::is_regular_file(source));
    }
  }
#endif
}

TEST(HelpDocuments, TheDocumentsLieInTheHelpFolderUnderTheProgramFilesFolder) {
  // Spaces around the name must not reach the path.
  EXPECT_EQ(helpDocumentPath("/opt/pf", " Data_Entry_Help-1.pdf "), "/opt/pf/Lensvault/Data_Entry_Help-1.pdf");
  EXPECT_EQ(helpDocumentPath("/opt/pf", " Data_Entry_Help-2.pdf"), "/opt/pf/Lensvault/Data_Entry_Help-2.pdf");
}

}  // namespace
}  // namespace lv
