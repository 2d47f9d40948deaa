// What the window system shows and says as it starts: nothing on stderr
// when the desktop's runtime folder is not named, the program's icon in
// the title bar of a dialog that has no owner, icons as their pictures,
// and the desktop entry named to Qt.
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <cstdlib>
#include <string>

#include "platform/qt/windows/resource_lookup.h"
#include "platform/qt/windows/window_internal.h"
#include "tests/platform/window_fixture.h"

namespace {

std::string read_all(int fd) {
  std::string out;
  char buffer[1024];
  for (ssize_t got; (got = read(fd, buffer, sizeof buffer)) > 0;) out.append(buffer, std::size_t(got));
  return out;
}

TEST(Initialize, StartsQuietlyWithoutARuntimeFolder) {
  if (QCoreApplication::instance() != nullptr) GTEST_SKIP() << "Qt already runs in this process";
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(fds[0]);
    dup2(fds[1], STDERR_FILENO);
    unsetenv("XDG_RUNTIME_DIR");
    pmtest::start_recording();
    pmtest::when_modal([](HWND dialog) { WinDismissDlg(dialog, DID_OK); });
    HAB anchorBlock = WinInitialize(0);
    if (anchorBlock == NULLHANDLE || WinCreateMsgQueue(anchorBlock, 0) == NULLHANDLE) _exit(2);
    WinDlgBox(HWND_DESKTOP, HWND_DESKTOP, WinDefDlgProc, NULLHANDLE, TEST_DIALOG_OPTIONS, nullptr);
    _exit(0);
  }
  close(fds[1]);
  std::string said = read_all(fds[0]);
  close(fds[0]);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status)) << "the child was ended by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(said, "");
}

// Qt's wayland plugin gives the window this app id, which docks match to
// the desktop entry of that name and take its icon from.
TEST_F(WindowTest, QtIsToldTheModulesDesktopEntry) {
  EXPECT_EQ(QGuiApplication::desktopFileName().toStdString(), "org.example.TestModule");
}

using IconTest = WindowTest;

QImage icon_image(const QIcon& icon) { return icon.pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32); }

// The product information is shown before the main window exists: its
// title bar shows the program's icon all the same.
TEST_F(IconTest, ADialogWithoutOwnerShowsTheProgramsIcon) {
  QImage shown;
  pmtest::when_modal([&](HWND dialog) {
    shown = icon_image(win_record(dialog)->widget->windowIcon());
    WinDismissDlg(dialog, DID_OK);
  });
  WinDlgBox(HWND_DESKTOP, HWND_DESKTOP, WinDefDlgProc, NULLHANDLE, TEST_DIALOG_OPTIONS, nullptr);
  ASSERT_FALSE(shown.isNull());
  EXPECT_EQ(shown, icon_image(frame_icon(res_find_icon(NULLHANDLE, TEST_ICON_MAIN))));
}

// An icon's pictures become images pixel for pixel: palette colours
// opaque, masked pixels transparent, an index past the palette black.
TEST_F(IconTest, PicturesBecomeImagesPixelForPixel) {
  const ULONG palette[] = {0xFF0000, 0x00FF00, 0x0000FF};
  const BYTE pixels[] = {0, 1, 2,
                         2, 7, 0};
  const BYTE mask[] = {0, 0, 1,
                       0, 0, 0};
  const IconImage images[] = {{3, 2, 3, palette, pixels, mask}, {3, 2, 3, palette, pixels, nullptr}};
  struct Case {
    int x, y;
    QRgb masked;    // with the mask
    QRgb unmasked;  // the same picture without one
  };
  const Case cases[] = {
      // x, y, masked, unmasked
      {0, 0, 0xFFFF0000, 0xFFFF0000},
      {1, 0, 0xFF00FF00, 0xFF00FF00},
      {2, 0, 0x00000000, 0xFF0000FF},
      {0, 1, 0xFF0000FF, 0xFF0000FF},
      {1, 1, 0xFF000000, 0xFF000000},  // index 7: past the palette
      {2, 1, 0xFFFF0000, 0xFFFF0000},
  };
  for (int i = 0; i < 2; ++i) {
    const IconResource resource = {TEST_ICON_MAIN, &images[i], 1};
    const QImage image = frame_icon(&resource).pixmap(3, 2).toImage().convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(image.size(), QSize(3, 2));
    for (const Case& c : cases)
      EXPECT_EQ(image.pixel(c.x, c.y), i == 0 ? c.masked : c.unmasked) << "image " << i << " at " << c.x << "," << c.y;
  }
}

}  // namespace
