// Keystroke echo latency: a key written to the master side until its echo is
// read back there. The three programs run side by side, each on its own
// pseudo-terminal, and take their keys in turns, so that whatever the machine
// does meanwhile falls on all of them alike.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "figures.h"
#include "pty_process.h"

namespace longdiv::bench {
namespace {

using namespace std::chrono_literals;

constexpr int kRounds = 20;
constexpr int kKeysPerRound = 20;  // stays well inside the line of 126
constexpr std::string_view kKeys = "0123456789";

struct Peer {
  std::string name;
  std::unique_ptr<PtyProcess> process;
  std::string reset;  // empties the line between rounds
  std::vector<double> microseconds;
  std::size_t maxEchoBytes = 0;
};

// The shell prints R once the terminal is set up and the reader starts.
Peer StartCat(const Setup& setup) {
  Peer peer{"cat", nullptr, "", {}, 0};
  peer.process = std::make_unique<PtyProcess>(
      std::vector<std::string>{"/bin/sh", "-c", "stty raw -echo && printf R && exec cat"},
      setup.env);
  if (!peer.process->ReadUntilContains("R", 10s)) throw std::runtime_error("cat did not start");
  return peer;
}

Peer StartReadline(const Setup& setup) {
  Peer peer{"bash read -e", nullptr, "\x15", {}, 0};  // Ctrl-U kills the line
  std::vector<std::string> env = setup.env;
  env.push_back("INPUTRC=/dev/null");
  peer.process = std::make_unique<PtyProcess>(
      std::vector<std::string>{Which("bash"), "--norc", "--noprofile", "-c",
                               "printf R; while IFS= read -r -e line; do :; done"},
      env);
  if (!peer.process->ReadUntilContains("R", 10s)) throw std::runtime_error("bash did not start");
  return peer;
}

Peer StartLongdiv(const Setup& setup) {
  Peer peer{"longdiv", nullptr, "\x01", {}, 0};  // Ctrl-A erases the line
  peer.process = std::make_unique<PtyProcess>(std::vector<std::string>{setup.longdiv}, setup.env);
  // The prompt comes after the three seconds of the title.
  if (!peer.process->ReadUntilContains("Oszt\xc3\xa1s>>", 10s)) {
    throw std::runtime_error("longdiv did not reach its prompt");
  }
  return peer;
}

// One key to one peer, timed from the write to the arrival of its echo.
void TypeKey(Peer& peer, std::string_view key, bool record) {
  PtyProcess& p = *peer.process;
  p.ClearOutput();
  const auto start = PtyProcess::Clock::now();
  p.Type(key);
  if (!p.ReadUntilEndsWith(key, 2s)) throw std::runtime_error(peer.name + " gave no echo");
  const std::chrono::duration<double, std::micro> took = p.LastArrival() - start;
  if (!record) return;
  peer.microseconds.push_back(took.count());
  peer.maxEchoBytes = std::max(peer.maxEchoBytes, p.output().size());
}

// Each key goes to every peer in turn before the next key.
void Round(std::vector<Peer>& peers, bool record) {
  for (Peer& peer : peers) peer.process->Settle(30ms);
  for (int i = 0; i < kKeysPerRound; ++i) {
    const std::string_view key = kKeys.substr(static_cast<std::size_t>(i) % kKeys.size(), 1);
    for (Peer& peer : peers) TypeKey(peer, key, record);
  }
  for (Peer& peer : peers) peer.process->Type(peer.reset);
}

}  // namespace

bool MeasureEchoLatency(const Setup& setup) {
  std::vector<Peer> peers;
  peers.push_back(StartCat(setup));
  peers.push_back(StartReadline(setup));
  peers.push_back(StartLongdiv(setup));
  for (int round = 0; round <= kRounds; ++round) Round(peers, round > 0);  // 0 warms up
  const double cat = Median(peers[0].microseconds);
  const double readline = Median(peers[1].microseconds);
  const double ours = Median(peers[2].microseconds);
  std::printf("Echo latency, median of %zu keys each:\n", peers[2].microseconds.size());
  bool ok = Report("  against the pty round trip", ours, "us", cat, "cat (raw)", 1.10, false);
  ok = Report("  against readline", ours, "us", readline, "bash read -e", 1.00, true) && ok;
  const bool small = peers[2].maxEchoBytes <= 2;
  std::printf("  bytes written per echoed key: at most %zu (bound 2) %s\n", peers[2].maxEchoBytes,
              small ? "ok" : "SHORT");
  return ok && small;
}

}  // namespace longdiv::bench
