#include <benchmark/benchmark.h>

#include <limits>
#include <memory>
#include <vector>

#include "platform/core/Singletons.hpp"
#include "platform/tween/Tweener.hpp"

namespace {

constexpr int kTweens = 10000;

struct Body {
    double x = 0;
};

}  // namespace

// One frame of 10,000 running tweens, each moving one field of its own target: the cost
// the loop pays per frame while a busy screen animates.
static void BM_AdvanceTenThousandTweens(benchmark::State& state) {
    auto& tweener = tween::Tweener::instance();
    std::vector<std::shared_ptr<Body>> bodies;
    bodies.reserve(kTweens);
    for (int i = 0; i < kTweens; ++i) {
        bodies.push_back(std::make_shared<Body>());
        tweener.to(bodies.back(), {tween::field(*bodies.back(), &Body::x, 1000)},
                   tween::Options::frames(std::numeric_limits<std::uint32_t>::max()).ease("easeInOutQuad"));
    }
    for (auto _ : state) tweener.advanceFrame();
    if (tweener.activeCount() != kTweens) state.SkipWithError("a tween finished during the run");
    benchmark::DoNotOptimize(bodies.front()->x);
    state.SetItemsProcessed(state.iterations() * kTweens);
    platform::Singletons::resetAll();
}
BENCHMARK(BM_AdvanceTenThousandTweens)->Unit(benchmark::kMicrosecond);
