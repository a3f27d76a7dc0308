#pragma once
// SpotSpawner: the rhythm at which the spots of a whack-a-mole game open. Every `topoSpawn`
// seconds a spawn is tried; it goes ahead while fewer than `maxToposAtOnce` real things are open
// and the open ones and those already dealt with are still short of `scoretoWin` (so no more
// turn up than the child needs to win). The interval shortens as the child gets on, never below
// `minSpawnTime` − `reduceSpawnTime`. A game's controller derives from Level and from this.
namespace components {

struct SpotSpawner {
  /// Starting interval between two spawns, in seconds.
  float maxSpawnTime = 3;
  /// The interval is not shortened once it is at or below this.
  float minSpawnTime = 1.2f;
  /// How much each shortening takes off the interval.
  float reduceSpawnTime = 0.2f;
  /// The current interval.
  float topoSpawn = 3;
  /// Seconds since the last spawn was tried.
  float localTimer = 0;
  /// Most real things open at once.
  int maxToposAtOnce = 3;
  /// Real things to deal with to win.
  int scoretoWin = 10;

  /// No time gone, the starting interval.
  void ResetSpawning();
  /// One frame of the clock: true when a spawn is due now, with `open` real things showing and
  /// `done` dealt with. Once the interval has run out the clock starts again, due or not.
  bool SpawnDue(float deltaTime, int open, int done);
  /// Shortens the interval by reduceSpawnTime while it is above minSpawnTime.
  void ReduceTimeToSpawnLeak();
  /// A spawn shows a decoy one time in three.
  static bool DrawDecoy();
};

}  // namespace components
