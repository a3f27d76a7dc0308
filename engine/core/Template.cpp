/*
 * Makes objects from templates by creating an empty object and letting the template's builder fill
 * it in.
 */
#include "engine/core/Template.h"

#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"

namespace eng {

Object& instantiate(const Template& t, Object* parent) {
  BuildScope scope;
  Object& o = Object::create(t.name + "(Clone)", parent);
  if (t.build)
    t.build(o);
  else
    log::error("Template '{}' has no builder; an empty object was made", t.name);
  return o;
}

Object& instantiate(const Template& t, Object* parent, Vec3 worldPosition) {
  // This outer scope holds the awakes back until the position is set; the inner call's scope alone
  // would close too early.
  BuildScope scope;
  Object& o = instantiate(t, parent);
  o.transform().setPosition(worldPosition);
  return o;
}

}  // namespace eng
