// Whether a session bus can be reached, and the bus named "disabled:" only
// where none can be found or started.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "platform/qt/session_bus.h"

namespace {

namespace fs = std::filesystem;

// Every variable the tests change must be listed here, or its old value is not put back. Saved
// values are matched to these names by position.
constexpr const char* VARIABLES[] = {"DBUS_SESSION_BUS_ADDRESS", "XDG_RUNTIME_DIR", "PATH"};

// A folder of the test's own, with the environment's bus variables put
// back as they were afterwards; each test starts with no bus named, an
// empty runtime folder and a PATH of two empty folders.
class SessionBus : public ::testing::Test {
 public:
  // Also called by hand in the middle of a test, so it must work more than once on the same
  // object.
  void SetUp() override {
    // Without this a second call would append to the old values, and TearDown, which loops over
    // saved_, would index past the end of VARIABLES.
    saved_.clear();
    for (const char* name : VARIABLES) {
      const char* value = std::getenv(name);
      // An unset variable is kept apart from an empty one, and the text is copied because later
      // setenv calls may invalidate the pointer.
      saved_.push_back(value ? std::optional<std::string>(value) : std::nullopt);
    }
    // A writable array, since mkdtemp replaces the six X's in place.
    char pattern[] = "/tmp/tavrolt-bus-XXXXXX";
    root_ = mkdtemp(pattern);
    for (const char* folder : {"launcher", "runtime", "path1", "path2"}) fs::create_directory(root_ / folder);
    unsetenv("DBUS_SESSION_BUS_ADDRESS");
    setenv("XDG_RUNTIME_DIR", folder("runtime").c_str(), 1);
    setenv("PATH", (folder("path1") + ":" + folder("path2")).c_str(), 1);
  }
  void TearDown() override {
    for (std::size_t i = 0; i < saved_.size(); ++i) {
      if (saved_[i]) setenv(VARIABLES[i], saved_[i]->c_str(), 1);
      else unsetenv(VARIABLES[i]);
    }
    std::error_code error;
    // The overload with an error code does not throw, so a failed removal cannot fail the test.
    fs::remove_all(root_, error);
  }

  std::string folder(const char* name) const { return (root_ / name).string(); }

  void put_launcher(const char* where, fs::perms permissions = fs::perms::owner_all) const {
    const fs::path launcher = root_ / where / "dbus-launch";
    // The temporary stream closes at the end of this statement, so the file is complete before its
    // permissions are set.
    std::ofstream(launcher) << "#!/bin/sh\n";
    fs::permissions(launcher, permissions);
  }

  // A listening socket where libdbus looks for the user's bus.
  void put_runtime_bus() const {
    const std::string path = folder("runtime") + "/bus";
    int listener = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The structure starts zeroed and one byte is held back, so the path stays terminated.
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    close(listener);  // the socket's file stays
  }

  bool reachable() const { return session_bus_reachable(folder("launcher").c_str()); }

  fs::path root_;
  // Entry i belongs to VARIABLES[i]; nullopt means the variable was not set.
  std::vector<std::optional<std::string>> saved_;
};

TEST_F(SessionBus, IsUnreachableWithNoAddressNoRuntimeBusAndNoLauncher) {
  EXPECT_FALSE(reachable());
  // The file now exists under the right name in a PATH folder, but without execute permission it
  // must not count.
  put_launcher("path1", fs::perms::owner_read | fs::perms::owner_write);  // not a program
  EXPECT_FALSE(reachable());
}

TEST_F(SessionBus, IsReachableByAnyOfTheWaysLibdbusTries) {
  struct Case {
    const char* way;
    // Lambdas without captures convert to this plain pointer, so the fixture is handed in as an
    // argument.
    void (*arrange)(const SessionBus&);
  };
  const Case cases[] = {
      {"a named address", [](const SessionBus&) { setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nowhere", 1); }},
      {"the runtime folder's bus", [](const SessionBus& test) { test.put_runtime_bus(); }},
      {"a launcher in the launcher folder", [](const SessionBus& test) { test.put_launcher("launcher"); }},
      {"a launcher in the PATH's second folder", [](const SessionBus& test) { test.put_launcher("path2"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.way);
    // TearDown must come first: it restores the real environment, which SetUp then saves again.
    // The other way round, the test's own values would be saved as the originals.
    TearDown();
    SetUp();
    // Shows that nothing is left from the case before, so the success below is due to this
    // arrangement alone.
    ASSERT_FALSE(reachable());
    c.arrange(*this);
    EXPECT_TRUE(reachable());
  }
}

TEST_F(SessionBus, AnEmptyPathEntryIsTheCurrentFolder) {
  const fs::path before = fs::current_path();
  fs::current_path(folder("path2"));
  put_launcher("path2");
  // The trailing colon makes the empty entry. path2 itself is no longer named, so its launcher can
  // be found only through the current folder.
  setenv("PATH", (folder("path1") + ":").c_str(), 1);
  EXPECT_TRUE(reachable());
  // Goes back before TearDown deletes path2. The check above is not fatal, so this line runs even
  // if it fails.
  fs::current_path(before);
}

TEST_F(SessionBus, IsNamedDisabledOnlyWhereUnreachable) {
  session_bus_disable_where_unreachable(folder("launcher").c_str());
  ASSERT_NE(std::getenv("DBUS_SESSION_BUS_ADDRESS"), nullptr);
  EXPECT_STREQ(std::getenv("DBUS_SESSION_BUS_ADDRESS"), "disabled:");

  // Clears the "disabled:" left by the first step, which would otherwise still be set when the
  // launcher case is checked.
  unsetenv("DBUS_SESSION_BUS_ADDRESS");
  put_launcher("launcher");
  session_bus_disable_where_unreachable(folder("launcher").c_str());
  EXPECT_EQ(std::getenv("DBUS_SESSION_BUS_ADDRESS"), nullptr);

  setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/run/user/1/bus", 1);
  // With the launcher gone, the named address is all that keeps the variable from being replaced.
  fs::remove(root_ / "launcher" / "dbus-launch");
  session_bus_disable_where_unreachable(folder("launcher").c_str());
  EXPECT_STREQ(std::getenv("DBUS_SESSION_BUS_ADDRESS"), "unix:path=/run/user/1/bus");  // a named bus stays
}

}  // namespace
