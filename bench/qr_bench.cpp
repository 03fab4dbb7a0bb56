// Google Benchmark of drawing a link's QR code as the window does: the code encoded from the
// link (LinkCode::of) and painted as its picture, for a teacher's task and for a student's
// steps from 10 to 200 (the most a link carries), at the log's 4 pixels a module and as large
// as a 1080-pixel projector shows it full screen, and the encoder alone. The goal is 10 ms at
// most.
//   build/bench/rotasi-qr-bench

#include "ui/qr/link_code.h"

#include <QString>
#include <benchmark/benchmark.h>

using namespace rotasi;

namespace {

// A student's link as Send steps makes it: the task's target, `steps` steps and a name.
QString stepsLink(int steps)
{
    QString link
        = QStringLiteral("https://example.sch.id/rotasi/?target=-840,-1320,-840,-240,-1920,-240");
    if (steps == 0) return link;
    link += QStringLiteral("&langkah=");
    for (int step = 0; step < steps; ++step)
        link += step == 0 ? QStringLiteral("rotasi:90") : QStringLiteral(";rotasi:90");
    return link + QStringLiteral("&nama=Ani%20Putri");
}

void BM_QrCode(benchmark::State& state, bool fullScreen)
{
    const QString link = stepsLink(int(state.range(0)));
    int modules = 0;
    for (auto _ : state) {
        const std::optional<LinkCode> code = LinkCode::of(link);
        modules = code->size();
        benchmark::DoNotOptimize(code->image(fullScreen ? 1080 / modules : 4));
    }
    state.counters["characters"] = double(link.size());
    state.counters["modules"] = modules;
}

// The encoder alone: what the drawing costs beyond it is the picture.
void BM_QrCodeEncoded(benchmark::State& state)
{
    const QString link = stepsLink(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(LinkCode::of(link));
}

void BM_QrCodeInTheLog(benchmark::State& state)
{
    BM_QrCode(state, false);
}

void BM_QrCodeFullScreen(benchmark::State& state)
{
    BM_QrCode(state, true);
}

BENCHMARK(BM_QrCodeEncoded)->Arg(0)->Arg(10)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QrCodeInTheLog)->Arg(0)->Arg(10)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QrCodeFullScreen)->Arg(0)->Arg(10)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
