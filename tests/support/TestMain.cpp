#include <gtest/gtest.h>

#include "engine/core/Log.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // Tests read log lines from the buffer; only warnings and errors reach the terminal.
  eng::log::setEchoLevel(eng::log::Level::Warning);
  return RUN_ALL_TESTS();
}
