/*
 * Plays keyboard, clock and speaker from memory. Keys move from queued batches, or from the pause
 * list, into one pending queue that reading, polling and dropping share. Only a read that finds
 * this queue empty fetches a batch, so polling alone never sees one. Pauses, tones and the exit go
 * into one event log.
 */
#include "support/scripted_device.h"

#include <utility>

namespace longdiv {

namespace {

std::vector<Key> KeysOf(std::string_view bytes) {
  std::vector<Key> keys;
  keys.reserve(bytes.size());
  for (char c : bytes) keys.push_back(Key::Char(static_cast<unsigned char>(c)));
  return keys;
}

}  // namespace

void ScriptedDevice::QueueKeys(std::vector<Key> batch) { batches_.push_back(std::move(batch)); }

void ScriptedDevice::QueueText(std::string_view bytes) { QueueKeys(KeysOf(bytes)); }

void ScriptedDevice::QueueKeysDuringPause(std::vector<Key> keys, std::size_t pausesFirst) {
  // One countdown serves the whole list: a later call resets it for keys still waiting.
  pausesBeforeKeys_ = pausesFirst;
  duringPause_.insert(duringPause_.end(), keys.begin(), keys.end());
}

void ScriptedDevice::QueueTextDuringPause(std::string_view bytes) {
  QueueKeysDuringPause(KeysOf(bytes));
}

void ScriptedDevice::Show(const Screen&) { ++shows_; }

bool ScriptedDevice::KeyWaiting() { return !pending_.empty(); }

Key ScriptedDevice::ReadKey() {
  // Loops because a batch may be empty; with none left, it throws without logging an exit.
  while (pending_.empty()) {
    if (batches_.empty()) throw ProgramExit{1, true};
    pending_.assign(batches_.front().begin(), batches_.front().end());
    batches_.pop_front();
  }
  // A break typed in the same batch wins over the keys before it.
  if (BreakPending()) return Key::Break();
  const Key key = pending_.front();
  pending_.pop_front();
  return key;
}

// Removes nothing, so a break keeps answering reads until DropKeys.
bool ScriptedDevice::BreakPending() {
  for (const Key& key : pending_) {
    if (key.kind == Key::Kind::Break) return true;
  }
  return false;
}

void ScriptedDevice::Pause(std::uint16_t milliseconds) {
  clockMs_ += milliseconds;
  events_.push_back("pause " + std::to_string(milliseconds));
  // With pausesFirst 2, two pauses only count down and the third delivers.
  if (pausesBeforeKeys_ > 0) {
    --pausesBeforeKeys_;
    return;
  }
  pending_.insert(pending_.end(), duringPause_.begin(), duringPause_.end());
  duringPause_.clear();
}

void ScriptedDevice::ToneOn(std::uint16_t hertz) {
  events_.push_back("tone " + std::to_string(hertz));
}

void ScriptedDevice::ToneOff() { events_.emplace_back("tone off"); }

void ScriptedDevice::DropKeys() { pending_.clear(); }

void ScriptedDevice::Exit(int code) {
  events_.push_back("exit " + std::to_string(code));
  throw ProgramExit{code, false};
}

}  // namespace longdiv
