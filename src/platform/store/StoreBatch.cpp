/*
 * Begins a batch on construction and ends it on destruction, with _store selecting the same route
 * both times.
 */
#include "store/StoreBatch.h"

#include "store/PlayerPrefs.h"
#include "store/SettingsStore.h"

StoreBatch::StoreBatch() { PlayerPrefs::BeginBatch(); }

StoreBatch::StoreBatch(SettingsStore& store) : _store(&store) { _store->BeginBatch(); }

StoreBatch::~StoreBatch() {
  if (_store) {
    _store->EndBatch();
  } else {
    PlayerPrefs::EndBatch();
  }
}
