// The cost of the calculation behind one Submit and one walk step.
// Run: ./build/bench/orvessa_bench

#include "CalendarDate.h"
#include "RatingTerms.h"
#include "SkyScene.h"

#include <benchmark/benchmark.h>

namespace {

// Six bodies to one day; a walk step does this 20 times a second.
void MoveSixBodies(benchmark::State& state)
{
    CSkyScene scene;
    scene.Populate();
    int day = 1079;
    for (auto _ : state) {
        scene.MoveBodies(static_cast<double>(day));
        day = day < 36525 ? day + 1 : -36524;
        benchmark::DoNotOptimize(scene.GetBodies().GetAt(5)->GetAt(0));
    }
}
BENCHMARK(MoveSixBodies);

void ComputeRatings(benchmark::State& state)
{
    CSkyScene scene;
    scene.Populate();
    const CCalendarDate today(14, 12, 2002);
    const CCalendarDate birth(15, 6, 1980);
    scene.MoveBodies(static_cast<double>(today.GetDayNumber()));
    for (auto _ : state) {
        const SRatingTerms terms = ComputeRatingTerms(scene, 4, birth, today);
        benchmark::DoNotOptimize(terms.Rating(ERating::Luck) + terms.Rating(ERating::Love)
                                 + terms.Rating(ERating::Money));
    }
}
BENCHMARK(ComputeRatings);

} // namespace
