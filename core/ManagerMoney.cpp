#include "core/ManagerMoney.h"

#include <algorithm>

#include "core/Main.h"
#include "core/seams/Profile.h"
#include "engine/core/Log.h"

void ManagerMoney::Add(int amount) {
  if (amount == 0) return;
  Money = std::min(Money + amount, MaximumMoney);
  updateData();
}

// Spending follows its own rule at every balance, the ceiling included: a purchase made with a
// full purse is still paid and still saved.
void ManagerMoney::substract(int amount) {
  if (amount == 0) return;
  Money = std::max(Money - amount, 0);
  updateData();
}

void ManagerMoney::updateData() {
  Main* m = Main::Instance();
  if (!m || !m->UserInfo) {
    eng::log::warn("ManagerMoney: no profile is loaded; the balance {} is not saved", Money);
    return;
  }
  m->UserInfo->Money = Money;
  seams::profile().DataSave();
}
