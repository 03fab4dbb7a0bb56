// libFuzzer target: reads its input as lines like the replay driver's ("type sx 2",
// "select Option1", "click cmd_skala"; other lines are skipped), plays them on the scene,
// and checks after every click that
//  - every endpoint is finite and the axes never move;
//  - a click that fails leaves all twenty endpoint values bit for bit as they were;
//  - the two stored copies of each triangle vertex stay equal.

#include "runtime/failure.h"
#include "scene/scene.h"
#include "scene_checks.h"
#include "transforms/panel_values.h"
#include "transforms/reflection.h"
#include "transforms/rotation.h"
#include "transforms/scaling.h"
#include "transforms/shear.h"
#include "transforms/translation.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

using namespace rotasi;

namespace {

void check(bool condition)
{
    if (!condition) std::abort();
}

void checkScene(const Scene& scene, const std::array<std::uint32_t, 20>& designAxes)
{
    const auto bits = bitsOf(scene);
    for (std::size_t i = 0; i < 8; ++i)
        check(bits[i] == designAxes[i]);
    check(triangleFinite(scene));
    check(vertexCopiesTogether(scene));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using Handler = void (*)(Scene&, const PanelView&);
    static constexpr std::pair<std::string_view, Handler> buttons[] = {
        { "cmd_translasi", translate },
        { "cmd_skala", scale },
        { "cmd_rotasi", rotate },
        { "cmd_shear", shear },
        { "cmd_refleksi", reflect },
        { "cmd_reset", [](Scene& scene, const PanelView&) { scene.reset(); } },
    };
    static constexpr std::string_view boxes[]
        = { "trx", "try", "sx", "sy", "txt_sudut", "txt_shx", "txt_shy" };

    std::string_view input(reinterpret_cast<const char*>(data), size);
    Scene scene;
    PanelValues panel;
    const auto designAxes = bitsOf(scene);

    for (int step = 0; step < 256 && !input.empty(); ++step) {
        const std::size_t end = std::min(input.find('\n'), input.size());
        const std::string_view line = input.substr(0, end);
        input.remove_prefix(std::min(end + 1, input.size()));

        if (line.starts_with("type ")) {
            const std::string_view rest = line.substr(5);
            const std::size_t blank = std::min(rest.find(' '), rest.size());
            for (std::size_t box = 0; box < std::size(boxes); ++box) {
                if (rest.substr(0, blank) == boxes[box])
                    panel.setText(static_cast<Box>(box),
                        std::string(rest.substr(std::min(blank + 1, rest.size()))));
            }
        } else if (line == "select Option1" || line == "select Option2") {
            panel.select(line.back() == '1' ? Option::Option1 : Option::Option2);
        } else if (line.starts_with("click ")) {
            for (const auto& [name, handler] : buttons) {
                if (line.substr(6) != name) continue;
                const auto before = bitsOf(scene);
                try {
                    handler(scene, panel);
                } catch (const Failure&) {
                    check(bitsOf(scene) == before);
                }
                checkScene(scene, designAxes);
            }
        }
    }
    return 0;
}
