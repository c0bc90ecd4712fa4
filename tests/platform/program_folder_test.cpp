#include "platform/program_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace {

// The build lays the test programs in the programs' folder, GELMORA_BIN.
TEST(ProgramFolder, IsTheFolderTheRunningProgramWasStartedFrom) {
  const char* bin = std::getenv("GELMORA_BIN");
  ASSERT_NE(bin, nullptr) << "run through ctest, which sets GELMORA_BIN";
  EXPECT_EQ(ProgramFolder(), std::filesystem::canonical(bin).string());
}

}  // namespace
