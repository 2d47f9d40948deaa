// The program's font set. The Type 1 fonts that fontconfig finds on a
// desktop are, as a rule, second copies of fonts installed as OpenType too
// (fonts-urw-base35 brings each of its 35 fonts three times). Left in, they
// double the families Qt registers and sorts at its first font, and "Tms
// Rmn" comes from Nimbus Roman's Type 1 file, which FreeType decrypts and
// parses whole; the OpenType copy of the same design opens at once. A set
// without them is kept only when it still has a stand-in for "Tms Rmn", so
// that a desktop with Nimbus Roman as Type 1 alone keeps it.
//
// Where the desktop names no font, Qt's theme names "Sans Serif", a family
// Qt holds no file for: its first text in that font sorts every installed
// font for a stand-in. The family fontconfig matches for it, found here
// beside the set, names the same font at once.
#include "platform/qt/graphics/font_set.h"

#include <fontconfig/fontconfig.h>

namespace {

constexpr char WITHOUT_TYPE_1[] = R"(<?xml version="1.0"?>
<fontconfig>
  <selectfont><rejectfont><pattern>
    <patelt name="fontformat"><string>Type 1</string></patelt>
  </pattern></rejectfont></selectfont>
</fontconfig>)";

bool has_family(FcConfig* config, const char* family) {
  FcPattern* pattern = FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, family, nullptr);
  FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, nullptr);
  FcFontSet* found = FcFontList(config, pattern, objects);
  const bool has = found != nullptr && found->nfont > 0;
  if (found != nullptr) FcFontSetDestroy(found);
  FcObjectSetDestroy(objects);
  FcPatternDestroy(pattern);
  return has;
}

bool has_tms_rmn_stand_in(FcConfig* config) {
  for (const char* family : TMS_RMN_STAND_INS)
    if (has_family(config, family)) return true;
  return false;
}

FcConfig* config_without_type_1() {
  FcConfig* config = FcInitLoadConfig();
  if (config == nullptr) return nullptr;
  const auto rule = reinterpret_cast<const FcChar8*>(WITHOUT_TYPE_1);
  if (FcConfigParseAndLoadFromMemory(config, rule, FcFalse) && FcConfigBuildFonts(config) &&
      has_tms_rmn_stand_in(config))
    return config;
  FcConfigDestroy(config);
  return nullptr;
}

// Written by the start, on its thread; read once that thread is joined.
std::string sansSerifFamily;

// The family of the font fontconfig gives for a name, as Qt asks for a
// stand-in: the configuration's substitutions and defaults, then the best
// match. Empty when nothing matches.
std::string matched_family(FcConfig* config, const char* family) {
  std::string matched;
  FcPattern* pattern = FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, family, nullptr);
  FcConfigSubstitute(config, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(config, pattern, &result);
  FcChar8* name = nullptr;
  if (match != nullptr && FcPatternGetString(match, FC_FAMILY, 0, &name) == FcResultMatch)
    matched = reinterpret_cast<const char*>(name);
  if (match != nullptr) FcPatternDestroy(match);
  FcPatternDestroy(pattern);
  return matched;
}

}  // namespace

void font_set_start() {
  FcConfig* config = config_without_type_1();
  if (config == nullptr) config = FcInitLoadConfigAndFonts();  // every font, as configured
  if (config == nullptr) return;
  FcConfigSetCurrent(config);  // takes a reference of its own
  sansSerifFamily = matched_family(config, QT_SANS_SERIF);
  FcConfigDestroy(config);
}

const std::string& font_set_sans_serif_family() { return sansSerifFamily; }
