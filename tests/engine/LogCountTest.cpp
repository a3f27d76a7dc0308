// The log's per-level counts survive the buffer dropping its oldest lines, so a long run that
// logged an error early still knows it did.
#include <gtest/gtest.h>

#include "engine/core/Log.h"

namespace {

TEST(LogCounts, AnErrorStaysCountedAfterTheBufferDropsItsLine) {
  eng::log::clear();
  eng::log::error("the one error of a long run");
  for (int i = 0; i < 30000; ++i) eng::log::info("chatter {}", i);
  EXPECT_FALSE(eng::log::contains("the one error")) << "the buffer keeps only the newest lines";
  EXPECT_EQ(eng::log::written(eng::log::Level::Error), 1);
  EXPECT_EQ(eng::log::written(eng::log::Level::Info), 30000);
  eng::log::clear();
  EXPECT_EQ(eng::log::written(eng::log::Level::Error), 0);
}

}  // namespace
