#pragma once
// ManagerMoney: the coin balance of the profile and its ceiling. Every change is saved.
class ManagerMoney {
 public:
  static inline int Money = 0;
  static inline int MaximumMoney = 0;

  /// Adds coins up to MaximumMoney and saves; 0 does nothing.
  static void Add(int amount);
  /// Spends coins, never below 0, and saves; 0 does nothing.
  static void substract(int amount);
  static bool canPay(int amount) { return Money >= amount; }
  static int getMoney() { return Money; }
  static int getMaximumMoney() { return MaximumMoney; }
  /// Copies the balance into the profile and saves it.
  static void updateData();
};
