/*
 * Counts frame time towards the next spawn; ResetSpawning puts a changed maxSpawnTime into use.
 */
#include "components/SpotSpawner.h"

#include "engine/core/Engine.h"
#include "engine/core/Random.h"

namespace components {

void SpotSpawner::ResetSpawning() {
  localTimer = 0;
  topoSpawn = maxSpawnTime;
}

bool SpotSpawner::SpawnDue(float deltaTime, int open, int done) {
  bool due = false;
  // Tested before this frame's time is added, which therefore counts from the next call.
  if (localTimer >= topoSpawn) {
    due = open < maxToposAtOnce && open + done < scoretoWin;
    localTimer = 0;
  }
  localTimer += deltaTime;
  return due;
}

void SpotSpawner::ReduceTimeToSpawnLeak() {
  // With the defaults, 1.3 drops to 1.1 and then stays.
  if (minSpawnTime < topoSpawn) topoSpawn -= reduceSpawnTime;
}

bool SpotSpawner::DrawDecoy() { return eng::random().range(0, 3) == 0; }

}  // namespace components
