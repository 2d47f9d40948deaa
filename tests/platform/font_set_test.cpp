// The program's font set: Type 1 copies are left out where a stand-in for
// "Tms Rmn" remains without them, and kept where one exists only as Type 1.
#include <stdlib.h>

#include <fontconfig/fontconfig.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include <gtest/gtest.h>

#include "platform/qt/graphics/font_set.h"

namespace {

namespace fs = std::filesystem;

// The files of the current font set that match one property.
int count_fonts(const char* object, const char* value) {
  FcPattern* pattern = FcPatternBuild(nullptr, object, FcTypeString, value, nullptr);
  FcObjectSet* objects = FcObjectSetBuild(FC_FILE, nullptr);
  FcFontSet* found = FcFontList(nullptr, pattern, objects);
  const int count = found != nullptr ? found->nfont : 0;
  if (found != nullptr) FcFontSetDestroy(found);
  FcObjectSetDestroy(objects);
  FcPatternDestroy(pattern);
  return count;
}

// The file of an installed Nimbus Roman in Type 1, empty when none is.
std::string type_1_nimbus_roman() {
  FcPattern* pattern = FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, "Nimbus Roman",
                                      FC_FONTFORMAT, FcTypeString, "Type 1", nullptr);
  FcObjectSet* objects = FcObjectSetBuild(FC_FILE, nullptr);
  FcFontSet* found = FcFontList(nullptr, pattern, objects);
  std::string file;
  FcChar8* name = nullptr;
  if (found != nullptr && found->nfont > 0 &&
      FcPatternGetString(found->fonts[0], FC_FILE, 0, &name) == FcResultMatch)
    file = reinterpret_cast<const char*>(name);
  if (found != nullptr) FcFontSetDestroy(found);
  FcObjectSetDestroy(objects);
  FcPatternDestroy(pattern);
  return file;
}

// Each test leaves fontconfig's current set as it found it.
class FontSet : public testing::Test {
 protected:
  void SetUp() override { before_ = FcConfigReference(nullptr); }
  void TearDown() override {
    FcConfigSetCurrent(before_);
    FcConfigDestroy(before_);
  }
  FcConfig* before_ = nullptr;
};

// Only the Type 1 fonts go: every OpenType and TrueType font stays.
TEST_F(FontSet, LeavesOutType1CopiesOfTheInstalledFonts) {
  ASSERT_GT(count_fonts(FC_FONTFORMAT, "Type 1"), 0) << "fonts-urw-base35 brings Type 1 copies";
  const int openType = count_fonts(FC_FONTFORMAT, "CFF");
  const int trueType = count_fonts(FC_FONTFORMAT, "TrueType");
  font_set_start();
  EXPECT_EQ(count_fonts(FC_FONTFORMAT, "Type 1"), 0);
  EXPECT_EQ(count_fonts(FC_FONTFORMAT, "CFF"), openType);
  EXPECT_EQ(count_fonts(FC_FONTFORMAT, "TrueType"), trueType);
  EXPECT_GT(count_fonts(FC_FAMILY, "Nimbus Roman"), 0);  // from its OpenType files
}

// A desktop whose only Nimbus Roman is a Type 1 file: a folder with that
// one font, as fontconfig's only font folder.
TEST_F(FontSet, KeepsType1WhenTheStandInHasNoOtherCopy) {
  const std::string type1 = type_1_nimbus_roman();
  ASSERT_FALSE(type1.empty()) << "fonts-urw-base35 brings Nimbus Roman as Type 1";
  char pattern[] = "/tmp/tavrolt-fonts-XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  const fs::path folder = pattern;
  fs::create_directories(folder / "fonts");
  fs::copy_file(type1, folder / "fonts" / fs::path(type1).filename());
  std::ofstream(folder / "fonts.conf") << "<fontconfig><dir>" << (folder / "fonts").string()
                                       << "</dir><cachedir>" << (folder / "cache").string()
                                       << "</cachedir></fontconfig>\n";
  const char* configured = std::getenv("FONTCONFIG_FILE");
  const std::string saved = configured != nullptr ? configured : "";
  setenv("FONTCONFIG_FILE", (folder / "fonts.conf").c_str(), 1);

  font_set_start();
  EXPECT_EQ(count_fonts(FC_FAMILY, "Nimbus Roman"), 1);
  EXPECT_EQ(count_fonts(FC_FONTFORMAT, "Type 1"), 1);

  if (configured != nullptr) setenv("FONTCONFIG_FILE", saved.c_str(), 1);
  else unsetenv("FONTCONFIG_FILE");
  std::error_code error;
  fs::remove_all(folder, error);
}

}  // namespace
