// The program's icon, resource 1, as the program defines it: one image for
// each display it was drawn for, each a picture of its own colours.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/api/resource_formats.h"

namespace {

struct Format {
  const char* display;
  USHORT width;
  USHORT height;
  USHORT colours;
};

const Format ICON_IMAGES[] = {
    // display          width  height  colours
    {"any display",     64,    64,     16},
    {"640 x 480",       32,    32,     16},
    {"640 x 350",       32,    32,     16},
    {"640 x 200",       32,    16,     2},
    {"1024 x 768",      64,    64,     256},
};

std::string format(USHORT width, USHORT height, USHORT colours) {
  return std::to_string(width) + "x" + std::to_string(height) + " in " + std::to_string(colours) + " colours";
}

TEST(IconTable, ResourceOneHasAnImageForEachDisplay) {
  ASSERT_EQ(programModule.iconCount, 1);
  const IconResource& icon = programModule.icons[0];
  EXPECT_EQ(icon.id, 1u);
  ASSERT_EQ(icon.imageCount, std::size(ICON_IMAGES));
  for (std::size_t i = 0; i < std::size(ICON_IMAGES); ++i) {
    const IconImage& got = icon.images[i];
    const Format& want = ICON_IMAGES[i];
    EXPECT_EQ(format(got.width, got.height, got.colorCount), format(want.width, want.height, want.colours))
        << "image " << i << ", for " << want.display;
  }
}

// Every pixel names a colour of its palette, and what shows is a picture:
// more than one colour where the icon is not transparent.
TEST(IconTable, EveryImageIsAPictureInItsOwnPalette) {
  ASSERT_EQ(programModule.iconCount, 1);
  const IconResource& icon = programModule.icons[0];
  for (USHORT i = 0; i < icon.imageCount; ++i) {
    const IconImage& image = icon.images[i];
    ASSERT_NE(image.palette, nullptr) << "image " << i;
    ASSERT_NE(image.pixels, nullptr) << "image " << i;
    std::set<ULONG> shown;
    for (int p = 0; p < image.width * image.height; ++p) {
      ASSERT_LT(image.pixels[p], image.colorCount) << "image " << i << " pixel " << p;
      if (image.mask == nullptr || image.mask[p] == 0) shown.insert(image.palette[image.pixels[p]]);
    }
    EXPECT_GE(shown.size(), 2u) << "image " << i;
  }
}

}  // namespace
