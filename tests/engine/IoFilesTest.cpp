// Reading and writing small files where anything may lie at the path, and escaping outside text
// for a log line.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>

#include "engine/io/AtomicFile.h"
#include "engine/io/Printable.h"
#include "engine/io/ReadFile.h"
#include "engine/io/WriteFile.h"
#include "tests/game/TempFolder.h"

namespace fs = std::filesystem;

namespace {

// Makes a file of exactly the given size. The stream closes on return, so the bytes are there for
// the reader that comes next.
void put(const fs::path& p, std::size_t size) {
  std::ofstream out(p, std::ios::binary);
  out << std::string(size, 'q');
}

}  // namespace

// The limit is inclusive: 64 bytes pass a limit of 64, and 65 do not. The failure kind is for code
// to act on, the error text for a person to read.
TEST(ReadRegularFile, TheLimitHoldsWhateverSizeTheFileSystemReports) {
  test::TempFolder dir;
  put(dir.path() / "exact", 64);
  put(dir.path() / "over", 65);
  EXPECT_EQ(eng::io::readRegularFile(dir.path() / "exact", 64).bytes.size(), 64u);
  eng::io::FileRead over = eng::io::readRegularFile(dir.path() / "over", 64);
  EXPECT_EQ(over.failure, eng::io::ReadFailure::TooLarge);
  EXPECT_EQ(over.error, "it is 65 bytes");

  // Files under /proc report a size of 0 and still hold text: read all of it, and no more than
  // the limit of it.
  eng::io::FileRead status = eng::io::readRegularFile("/proc/self/status", 1u << 20);
  ASSERT_TRUE(status.ok()) << status.error;
  EXPECT_NE(std::string(status.bytes.begin(), status.bytes.end()).find("Pid:"), std::string::npos);
  // With a reported size of 0, a check of the size alone would let this through; the limit has to
  // hold for the bytes actually read.
  EXPECT_EQ(eng::io::readRegularFile("/proc/self/status", 16).failure, eng::io::ReadFailure::TooLarge);

  eng::io::FileRead none = eng::io::readRegularFile(dir.path() / "none", 64);
  EXPECT_EQ(none.failure, eng::io::ReadFailure::Missing);
  EXPECT_EQ(none.error, "cannot open it: No such file or directory");
}

// Replacing the link itself would turn it into a regular file and leave the real target with its
// old contents. The write must therefore follow the links to the end and replace what it finds
// there, provided that is a regular file.
TEST(AtomicWrite, ALinkIsWrittenThroughAndOnlyARegularFileIsReplaced) {
  test::TempFolder dir;
  const std::vector<std::uint8_t> bytes = {'n', 'e', 'w'};
  fs::create_directory(dir.path() / "real");
  put(dir.path() / "real" / "target", 3);
  // A relative link is resolved from the folder that holds it, so "hop" and "real/target" both
  // start from the temporary folder, not from the working directory.
  fs::create_symlink("real/target", dir.path() / "hop");
  fs::create_symlink("hop", dir.path() / "link");  // two links deep, both relative
  eng::io::AtomicWrite w = eng::io::writeFileAtomically(dir.path() / "link", bytes);
  EXPECT_TRUE(w.written && w.durable) << w.error;
  EXPECT_TRUE(fs::is_symlink(dir.path() / "link"));
  EXPECT_EQ(eng::io::readRegularFile(dir.path() / "real" / "target", 16).bytes, bytes);

  ASSERT_EQ(::mkfifo((dir.path() / "pipe").c_str(), 0644), 0);
  fs::create_symlink("pipe", dir.path() / "to-pipe");
  // The two links point at each other, so following them never reaches a file. The write has to
  // give up with an error instead of going round forever. A link may be made before its target
  // exists, which allows this order.
  fs::create_symlink("loop-b", dir.path() / "loop-a");
  fs::create_symlink("loop-a", dir.path() / "loop-b");
  for (const char* refused : {"to-pipe", "loop-a"}) {
    SCOPED_TRACE(refused);
    w = eng::io::writeFileAtomically(dir.path() / refused, bytes);
    EXPECT_FALSE(w.written);
    EXPECT_FALSE(w.error.empty());
  }
  EXPECT_EQ(fs::status(dir.path() / "pipe").type(), fs::file_type::fifo) << "a pipe is never renamed over";
}

TEST(WriteWholeFile, AFullDeviceIsAFailureAndNothingShortIsLeft) {
  test::TempFolder dir;
  std::string error;
  EXPECT_TRUE(eng::io::writeWholeFile(dir.path() / "ok.png", std::vector<std::uint8_t>(5000, 7), error)) << error;
  EXPECT_EQ(fs::file_size(dir.path() / "ok.png"), 5000u);
  // A missing parent folder is reported as a failure; it is not created on the way.
  EXPECT_FALSE(eng::io::writeWholeFile(dir.path() / "no-such-folder" / "x.png", {}, error));
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
  // Writes to /dev/full fail with "no space left", which stands for a disk that fills up. Clearing
  // away a short file after such a failure must leave the device node itself in place.
  EXPECT_FALSE(eng::io::writeWholeFile("/dev/full", std::vector<std::uint8_t>(5000, 7), error));
  EXPECT_NE(error.find("No space left on device"), std::string::npos) << error;
  EXPECT_TRUE(fs::is_character_file("/dev/full")) << "a device is never removed";
}

// Readable text in any script passes through, while control characters and bytes that are not
// valid UTF-8 become visible escapes. A backslash is doubled, so that a backslash and an n in the
// input cannot be taken for an escaped line break in the output.
TEST(Printable, OutsideTextCannotBreakALineOrReachTheTerminal) {
  struct Case {
    std::string in, out;
  };
  // The fields are std::string because one input holds a nul byte; it is built with its length, 3
  // + 1 + 4 = 8, as a plain literal would end at the nul. One literal is split in two because a
  // hex escape would otherwise swallow the digit after it.
  const Case cases[] = {
      {"Labyrinth", "Labyrinth"},
      {"Пусский 한국어 ñ", "Пусский 한국어 ñ"},
      {"two\nlines\tand\rreturn", "two\\nlines\\tand\\x0Dreturn"},
      {"\x1b[31mred", "\\x1B[31mred"},
      {std::string("nul\0byte", 8), "nul\\x00byte"},
      {"del\x7f", "del\\x7F"},
      {"\xc2\x9b" "1m", "\\xC2\\x9B1m"},          // C1 control (CSI) written as UTF-8
      {"cut \xd0", "cut \\xD0"},                   // a sequence cut short
      {"\xc0\xaf", "\\xC0\\xAF"},                  // an overlong slash
      {"\xed\xa0\x80", "\\xED\\xA0\\x80"},         // a surrogate
      {"\xff\xfe", "\\xFF\\xFE"},
      {"back\\slash", "back\\\\slash"},
  };
  for (const Case& c : cases) EXPECT_EQ(eng::io::printable(c.in), c.out) << c.out;
}
