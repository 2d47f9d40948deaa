// What a window costs to make: a main window with its menu and icon opens
// no image file, so Qt loads none of its image-format plugins (gif, ico,
// jpeg ...), which it would all load to find a reader for one file.
#include <fstream>
#include <string>

#include "tests/platform/window_fixture.h"

namespace {

bool image_plugin_loaded() {
  std::ifstream maps("/proc/self/maps");
  for (std::string line; std::getline(maps, line);)
    if (line.find("/imageformats/") != std::string::npos) return true;
  return false;
}

TEST_F(WindowTest, MainWindowWithMenuAndIconLoadsNoImagePlugin) {
  ASSERT_FALSE(image_plugin_loaded()) << "an earlier test of this process loaded one";
  make_main_window();
  pmtest::process_pending();
  EXPECT_FALSE(image_plugin_loaded());
}

}  // namespace
