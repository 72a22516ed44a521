// Cost of one frame of the loop: objects with an updating component, plus routines that wait.
// Reports nanoseconds per object per frame; the counters at 1k, 5k, 10k and 20k objects show
// whether the cost grows linearly with the object count.
#include <benchmark/benchmark.h>

#include <chrono>

#include "engine/runtime/GameObject.h"
#include "engine/runtime/Routine.h"
#include "engine/runtime/Runtime.h"

namespace {

struct Spinner : engine::Component {
    float angle = 0;
    void Update() override { angle += 0.5f; }
};

engine::Routine WaitForever(const bool& stop) {
    co_await engine::Until([&stop] { return stop; });
}

void BM_FrameLoop(benchmark::State& state) {
    engine::Runtime::Reset();
    const int objects = static_cast<int>(state.range(0));
    const int routines = static_cast<int>(state.range(1));
    engine::GameObject* root = engine::GameObject::Create("root");
    std::vector<Spinner*> spinners;
    for (int i = 0; i < objects; ++i)
        spinners.push_back(engine::GameObject::Create("o", root->transform())->AddComponent<Spinner>());
    static bool stop = false;
    for (int i = 0; i < routines; ++i) spinners[static_cast<size_t>(i % objects)]->StartCoroutine(WaitForever(stop));
    engine::Runtime::Step(1.0 / 60);  // first frame runs Start
    const auto begin = std::chrono::steady_clock::now();
    for (auto _ : state) engine::Runtime::Step(1.0 / 60);
    const double ns = std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - begin).count();
    state.counters["ns_per_object"] = ns / (static_cast<double>(state.iterations()) * objects);
    engine::Runtime::Reset();
}

}  // namespace

BENCHMARK(BM_FrameLoop)->Args({1000, 1000})->Args({5000, 1000})->Args({10000, 1000})->Args({20000, 1000})
    ->Unit(benchmark::kMicrosecond);
