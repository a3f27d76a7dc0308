// The save file against the runtime's own binary formatter, run under mono: profiles it writes
// (with member types always, or only where needed) read back field for field, and profiles we
// write it reads back field for field.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <fstream>

#include "core/ProfileFile.h"
#include "tests/game/MonoHarness.h"
#include "tests/game/TempFolder.h"

namespace {

using test::fields;
using Harness = test::MonoHarness;

const char* kCases[] = {"first-run", "played", "nulls", "odd"};

}  // namespace

TEST(ProfileMono, BothDirectionsFieldForField) {
  Harness mono;
  ASSERT_TRUE(mono.available()) << "mono and mcs were not found when the build was configured; run scripts/setup.sh";
  test::TempFolder dir;
  for (const char* which : kCases) {
    SCOPED_TRACE(which);
    auto theirs = dir.path() / (std::string(which) + ".mono.binary");
    ASSERT_EQ(mono.write(theirs, which).exitCode, 0);
    test::ProgramResult expected = mono.read(theirs);
    ASSERT_EQ(expected.exitCode, 0);

    core::profile::Decoded ours = core::profile::readFile(theirs);
    ASSERT_TRUE(ours.user) << ours.error;
    EXPECT_EQ(fields(*ours.user), expected.out);

    auto rewritten = dir.path() / (std::string(which) + ".ours.binary");
    std::string error;
    ASSERT_TRUE(core::profile::writeFile(rewritten, *ours.user, error)) << error;
    test::ProgramResult back = mono.read(rewritten);
    EXPECT_EQ(back.exitCode, 0);
    EXPECT_EQ(back.out, expected.out);
  }
}

TEST(ProfileMono, TypesWrittenOnlyWhenNeededReadFieldForField) {
  // The formatter set to write types only where needed leaves the member types out of its class
  // records and writes primitive members raw: the reader takes their types from our classes.
  Harness mono;
  ASSERT_TRUE(mono.available()) << "mono and mcs were not found when the build was configured; run scripts/setup.sh";
  test::TempFolder dir;
  for (const char* which : kCases) {
    SCOPED_TRACE(which);
    auto sparse = dir.path() / (std::string(which) + ".when-needed.binary");
    auto full = dir.path() / (std::string(which) + ".always.binary");
    ASSERT_EQ(mono.write(sparse, which, "when-needed").exitCode, 0);
    ASSERT_EQ(mono.write(full, which).exitCode, 0);
    test::ProgramResult expected = mono.read(sparse);
    ASSERT_EQ(expected.exitCode, 0);

    core::profile::Decoded ours = core::profile::readFile(sparse);
    ASSERT_TRUE(ours.user) << ours.error;
    EXPECT_EQ(fields(*ours.user), expected.out);

    // What we write from it is what we write from the same profile stored with every type, and
    // the runtime reads it back field for field.
    core::profile::Decoded fromFull = core::profile::readFile(full);
    ASSERT_TRUE(fromFull.user) << fromFull.error;
    EXPECT_EQ(core::profile::encode(*ours.user), core::profile::encode(*fromFull.user));
    auto rewritten = dir.path() / (std::string(which) + ".ours.binary");
    std::string error;
    ASSERT_TRUE(core::profile::writeFile(rewritten, *ours.user, error)) << error;
    test::ProgramResult back = mono.read(rewritten);
    EXPECT_EQ(back.exitCode, 0);
    EXPECT_EQ(back.out, expected.out);
  }
}
