// The cost of the calculation behind one Submit and one walk step.
// Run: ./build/bench/orvessa_bench

#include "CalendarDate.h"
#include "SkyScene.h"

#include <benchmark/benchmark.h>

namespace {

// Six bodies to one day; a walk step does this 20 times a second.
void SetDateOfSixBodies(benchmark::State& state)
{
    CSkyScene scene;
    scene.Populate();
    int day = 1079;
    for (auto _ : state) {
        scene.SetDate(static_cast<double>(day));
        day = day < 36525 ? day + 1 : -36524;
        benchmark::DoNotOptimize(scene.GetBodies().GetAt(5)->GetAt(0));
    }
}
BENCHMARK(SetDateOfSixBodies);

void ComputeRatings(benchmark::State& state)
{
    CSkyScene scene;
    scene.Populate();
    const CCalendarDate today(14, 12, 2002);
    const CCalendarDate birth(15, 6, 1980);
    scene.SetDate(static_cast<double>(today.GetDayNumber()));
    int luck = 0, love = 0, money = 0;
    for (auto _ : state) {
        scene.ComputeRatings(4, birth, today, luck, love, money);
        benchmark::DoNotOptimize(luck + love + money);
    }
}
BENCHMARK(ComputeRatings);

} // namespace
