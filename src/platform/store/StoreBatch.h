#pragma once

class SettingsStore;

// Commits every settings write made during its life in one transaction: a change of several
// keys (the end of a level, a purchase, a reward) is saved whole or not at all, e.g.
//   { StoreBatch batch; SaveKeys::Level().Set(level); SaveKeys::TotalCoin().Set(coins); }
// Without a store it batches PlayerPrefs' current store. Batches nest; the outermost commits.
// Reads see the new values at once. Main thread only; keep a batch within one call, never across
// frames.
class StoreBatch {
 public:
  StoreBatch();
  explicit StoreBatch(SettingsStore& store);
  ~StoreBatch();
  StoreBatch(const StoreBatch&) = delete;
  StoreBatch& operator=(const StoreBatch&) = delete;

 private:
  SettingsStore* _store = nullptr;  // null: PlayerPrefs' current store
};
