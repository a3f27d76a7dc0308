/*
 * Takes over a quit already requested at construction, then follows the engine's quitting event
 * until destroyed.
 */
#include "core/Singleton.h"

SingletonRegistry::SingletonRegistry(eng::Engine& engine) : quitting(engine.quitRequested()), engine_(engine) {
  engine_.quitting.subscribe(this, [this] { quitting = true; });
}

SingletonRegistry::~SingletonRegistry() { engine_.quitting.unsubscribe(static_cast<const void*>(this)); }
