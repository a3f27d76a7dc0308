/*
 * Each hook appends the label and a suffix such as ".awake", so probes sharing a journal leave one
 * list in the order their hooks ran.
 */
#pragma once
// A component that writes every hook it receives into a shared journal, for order tests.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "tests/support/Headless.h"

namespace test {


class Probe : public eng::Component {
 public:
  Probe(Journal& j, std::string name) : journal(&j), label(std::move(name)) {}
  // Not owned: it must outlive the probe, since onDestroy still writes to it.
  Journal* journal;
  std::string label;
  // Set to false to keep the per-frame lines out; the other hooks still write.
  bool logUpdates = true;

 protected:
  void awake() override { journal->add(label + ".awake"); }
  void onEnable() override { journal->add(label + ".enable"); }
  void onDisable() override { journal->add(label + ".disable"); }
  void start() override { journal->add(label + ".start"); }
  void update() override {
    if (logUpdates) journal->add(label + ".update");
  }
  void lateUpdate() override {
    if (logUpdates) journal->add(label + ".late");
  }
  void onDestroy() override { journal->add(label + ".destroy"); }
};

}  // namespace test
