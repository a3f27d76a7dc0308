// Loading and saving a full profile: twenty win records, every jigsaw flag, a few unlocked
// games. Saving includes the flush to disk and the rename.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "core/ProfileFile.h"

namespace {

User fullProfile() {
  User u;
  u.Name = "Ana";
  u.Language = "pt";
  u.Money = 99;
  u.UnlockedGames = std::vector<User::Text>{"Labyrinth", "Racing", "Memory", "Helicopter"};
  for (int i = 0; i < 20; ++i) u.Scores->push_back(Score("Scene" + std::to_string(i), 1, i + 1));
  u.puzzleLock->assign(40, true);
  u.FirstTime = false;
  return u;
}

// A folder on the same disk as the build, as the player's data folder would be.
std::filesystem::path benchFolder() {
  auto folder = std::filesystem::temp_directory_path() / "quorvalen-profile-bench";
  std::filesystem::create_directories(folder / "Saves");
  return folder;
}

void ProfileSave(benchmark::State& state) {
  const User u = fullProfile();
  const auto path = core::profile::pathIn(benchFolder());
  std::string error;
  for (auto _ : state) {
    if (!core::profile::writeFile(path, u, error)) state.SkipWithError(error.c_str());
  }
  state.counters["bytes"] = double(std::filesystem::file_size(path));
}

void ProfileLoad(benchmark::State& state) {
  const auto path = core::profile::pathIn(benchFolder());
  std::string error;
  core::profile::writeFile(path, fullProfile(), error);
  for (auto _ : state) {
    core::profile::Decoded d = core::profile::readFile(path);
    if (!d.user) state.SkipWithError(d.error.c_str());
    benchmark::DoNotOptimize(d);
  }
}

void ProfileEncodeDecode(benchmark::State& state) {
  const User u = fullProfile();
  for (auto _ : state) {
    auto bytes = core::profile::encode(u);
    auto d = core::profile::decode(bytes);
    benchmark::DoNotOptimize(d);
  }
}

}  // namespace

BENCHMARK(ProfileSave)->Unit(benchmark::kMicrosecond);
BENCHMARK(ProfileLoad)->Unit(benchmark::kMicrosecond);
BENCHMARK(ProfileEncodeDecode)->Unit(benchmark::kMicrosecond);
