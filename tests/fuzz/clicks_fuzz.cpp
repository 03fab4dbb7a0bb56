// libFuzzer target: reads its input as lines like the replay driver's ("type sx 2",
// "select Option1", "click cmd_skala"; other lines are skipped), plays them on the scene,
// and checks after every click that
//  - every endpoint is finite and the axes never move;
//  - a click that fails leaves all twenty endpoint values bit for bit as they were;
//  - the two stored copies of each triangle vertex stay equal.

#include "form/command.h"
#include "form/design.h"
#include "form/more_design.h"
#include "runtime/failure.h"
#include "scene/scene.h"
#include "scene_checks.h"
#include "transforms/panel_values.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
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
    // Every command button of both panels, by its name on the window.
    const auto commandNamed = [](std::string_view name) -> std::optional<Command> {
        for (const auto controls : { designControls(), morePanelControls() })
            for (const Control& control : controls)
                if (control.command && name == control.name) return control.command;
        return std::nullopt;
    };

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
            for (std::size_t box = 0; box < kAllBoxCount; ++box) {
                if (rest.substr(0, blank) == boxName(static_cast<Box>(box)))
                    panel.setText(static_cast<Box>(box),
                        std::string(rest.substr(std::min(blank + 1, rest.size()))));
            }
        } else if (line == "select Option1" || line == "select Option2") {
            panel.select(line.back() == '1' ? Option::Option1 : Option::Option2);
        } else if (line.starts_with("click ")) {
            const std::optional<Command> command = commandNamed(line.substr(6));
            if (!command) continue;
            const auto before = bitsOf(scene);
            try {
                runCommand(*command, scene, panel);
            } catch (const Failure&) {
                check(bitsOf(scene) == before);
            }
            checkScene(scene, designAxes);
        }
    }
    return 0;
}
