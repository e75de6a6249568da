// A whole recorded boss stage replayed headless, drawing nothing: the game tree started on a
// fresh save, the record log of the bot's clear of stage 10 replayed from its first entry, the
// battle entered on its recorded frame and run to the boss's death, with no digest kept. The
// counter play_x is the seconds of play replayed per second of real time.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <stdexcept>

#include "fakes/StageReplay.h"

namespace {

void BM_StageReplayBoss(benchmark::State& state) {
    const std::filesystem::path file =
        std::filesystem::path(__FILE__).parent_path().parent_path() / "tests/data/replays/Stage10.replay";
    const fakes::StageReplay::Recording recording = fakes::StageReplay::read(file.string());
    int64_t frames = 0;
    for (auto _ : state) {
        fakes::StageReplay game;
        game.digesting = false;
        const fakes::StageReplay::Outcome outcome = game.replay(recording);
        if (outcome.text() != recording.outcome.text()) {
            state.SkipWithError(("the replay played another battle: " + outcome.text()).c_str());
            break;
        }
        frames += outcome.frames;
    }
    state.counters["play_x"] = benchmark::Counter(double(frames) / 30.0, benchmark::Counter::kIsRate);
    state.counters["frames"] = double(recording.outcome.frames);
}
BENCHMARK(BM_StageReplayBoss)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
