// Cost of the gear tree's hot paths: starting and removing subtrees, running handler lists.
#include <benchmark/benchmark.h>

#include "lattix/core/GearHolderImpl.h"
#include "lattix/core/GearReleasePool.h"

using namespace lattix::core;

namespace {

// Each leaf brings one handler on its run list, so the subtrees added and removed are not empty.
class Leaf : public GearHolderImpl {
public:
    Leaf() {
        gear.disableAutoInitialize();
        gear.runHandlerList().add([this] { ++runs; }, LATTIX_POS);
    }
    int runs = 0;
};

class Root : public GearHolderImpl {};

void BM_AddRemoveChildren(benchmark::State& state) {
    auto root = std::make_shared<Root>();
    // The root is initialized once, outside the timing and before it gets any child.
    root->gear.initializeTop(nullptr);
    const int n = int(state.range(0));
    for (auto _ : state) {
        std::vector<std::shared_ptr<Leaf>> leaves;
        leaves.reserve(size_t(n));
        for (int i = 0; i < n; ++i) {
            leaves.push_back(std::make_shared<Leaf>());
            root->gear.addChild(leaves.back(), LATTIX_POS);
        }
        // Walks the benchmark's own list, which also keeps each leaf alive through its removal.
        for (auto& l : leaves) root->gear.removeChild(*l);
        // Drained in every iteration, so the pool's work is timed with the removals that caused it
        // and does not pile up.
        GearReleasePool::drain();
    }
    // One item is a leaf's whole round: made, added and removed.
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_AddRemoveChildren)->Arg(100)->Arg(1000);

void BM_RepeatingListExecute(benchmark::State& state) {
    auto list = std::make_shared<GearDispatcher>(AddBehaviorPreset::addTail, false, LATTIX_POS);
    int counter = 0;
    for (int i = 0; i < state.range(0); ++i) list->add([&counter] { ++counter; }, LATTIX_POS);
    for (auto _ : state) list->execute();
    // Keeps the handlers' increments from being optimized away as unused.
    benchmark::DoNotOptimize(counter);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_RepeatingListExecute)->Arg(64)->Arg(1024);

}  // namespace
