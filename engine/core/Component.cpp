/*
 * Carries out a component's requests by passing them to the current engine: enabling and deletion
 * go to the lifecycle, routines to the scheduler. The component keeps its own list of routine
 * handles so that it can stop them all together.
 */
#include "engine/core/Component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"

namespace eng {

// Still effective here means it was deleted without being disabled first, so the registries must
// drop it now.
Component::~Component() {
  if (!Engine::exists()) return;
  if (!routines_.empty()) stopAllRoutines();
  if (effective_) Engine::current().lifecycle().forget(*this);
}

Transform& Component::transform() const { return object_->transform(); }

void Component::setEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  Engine::current().lifecycle().refresh(*this);
}

void Component::destroy() { Engine::current().lifecycle().markForDeletion(*this); }

RoutineHandle Component::startRoutine(detail::Frame routine) {
  if (!object_->activeInHierarchy() || destroyed_) {
    log::warn("Routine not started: '{}' is inactive or deleted ({})", object_->path(), typeName());
    // The scheduler never received this frame, so it has to be freed here.
    if (routine) routine.handle.destroy();
    return {};
  }
  std::erase_if(routines_, [](RoutineHandle h) { return !Engine::current().routines().running(h); });
  RoutineHandle h = Engine::current().routines().start(routine, id(), typeName() + " on '" + object_->name() + "'");
  // The routine has already run to its first wait and may have finished, in which case there is
  // nothing to keep.
  if (Engine::current().routines().running(h)) routines_.push_back(h);
  return h;
}

void Component::stopRoutine(RoutineHandle handle) { Engine::current().routines().stop(handle); }

void Component::stopAllRoutines() {
  if (routines_.empty()) return;
  std::vector<RoutineHandle> mine;
  // Emptying routines_ first means a stop that leads back here returns at once and leaves this
  // loop's list alone.
  mine.swap(routines_);
  Scheduler& s = Engine::current().routines();
  for (RoutineHandle h : mine) s.stop(h);
}

std::string Component::typeName() const {
  const char* raw = typeid(*this).name();
  int status = 0;
  // The demangled name is allocated with malloc, hence std::free as the deleter.
  std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(raw, nullptr, nullptr, &status), std::free);
  return status == 0 && demangled ? demangled.get() : raw;
}

}  // namespace eng
