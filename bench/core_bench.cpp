// Google Benchmark of each transformation and of the pointer read-out on the plain core.

#include "form/command.h"
#include "scene/caption.h"
#include "scene/scene.h"
#include "session/session.h"
#include "transforms/panel_values.h"
#include "transforms/reflection.h"
#include "transforms/rotation.h"
#include "transforms/scaling.h"
#include "transforms/shear.h"
#include "transforms/translation.h"

#include <benchmark/benchmark.h>

using namespace rotasi;

namespace {

PanelValues typicalPanel()
{
    PanelValues panel;
    panel.setText(Box::trx, "2");
    panel.setText(Box::try_, "1");
    panel.setText(Box::sx, "1.5");
    panel.setText(Box::sy, "0.5");
    panel.setText(Box::txt_sudut, "30");
    panel.setText(Box::txt_shx, "0.25");
    panel.setText(Box::txt_shy, "0.5");
    panel.select(Option::Option1);
    // The second panel's, as a class test types them.
    panel.setText(Box::txt_h, "480");
    panel.setText(Box::txt_k, "-240");
    panel.setText(Box::txt_pa, "120");
    panel.setText(Box::txt_pb, "-120");
    panel.setText(Box::txt_sudut_p, "30");
    panel.setText(Box::txt_faktor, "-2");
    panel.setText(Box::txt_ma, "2");
    panel.setText(Box::txt_mb, "1");
    panel.setText(Box::txt_mc, "1");
    panel.setText(Box::txt_md, "1");
    panel.setText(Box::txt_me, "100");
    panel.setText(Box::txt_mf, "-200");
    return panel;
}

void runHandler(benchmark::State& state, void (*handler)(Scene&, const PanelView&))
{
    const PanelValues panel = typicalPanel();
    Scene scene;
    for (auto _ : state) {
        scene.reset();
        handler(scene, panel);
        benchmark::DoNotOptimize(scene);
    }
}

void BM_Translation(benchmark::State& state)
{
    runHandler(state, translate);
}
void BM_Scaling(benchmark::State& state)
{
    runHandler(state, scale);
}
void BM_Rotation(benchmark::State& state)
{
    runHandler(state, rotate);
}
void BM_Shear(benchmark::State& state)
{
    runHandler(state, shear);
}
void BM_Reflection(benchmark::State& state)
{
    runHandler(state, reflect);
}

void BM_PointerCaption(benchmark::State& state)
{
    const Scene scene;
    float x = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(pointerCaption(scene, x, 1500));
        x = x < 11000 ? x + 15 : 0;
    }
}

// A whole click as a front end makes it: the handler through the record, which reads the
// boxes again for the step it keeps. Undone each time, so the record stays one step long.
void BM_Click(benchmark::State& state)
{
    const PanelValues panel = typicalPanel();
    const auto command = static_cast<Command>(state.range(0));
    Session session;
    for (auto _ : state) {
        benchmark::DoNotOptimize(session.click(command, panel));
        session.undo();
    }
}

BENCHMARK(BM_Translation);
BENCHMARK(BM_Scaling);
BENCHMARK(BM_Rotation);
BENCHMARK(BM_Shear);
BENCHMARK(BM_Reflection);
BENCHMARK(BM_PointerCaption);
// Every command a step can be, the designed six first.
BENCHMARK(BM_Click)->DenseRange(0, static_cast<int>(kCommandCount) - 2);

} // namespace

BENCHMARK_MAIN();
