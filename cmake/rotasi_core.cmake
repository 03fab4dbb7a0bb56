# The plain C++ core, the same sources for the desktop build and the browser build.
# Included from a CMakeLists.txt; defines rotasi_compile_options() and one library per layer.

set(ROTASI_ROOT ${CMAKE_CURRENT_LIST_DIR}/..)

# Results are compared to the last bit of each endpoint: no fused multiply-add anywhere.
function(rotasi_compile_options target)
    target_compile_options(${target} PRIVATE
        -Wall -Wextra -Wshadow -Wold-style-cast -Wnon-virtual-dtor -ffp-contract=off)
    # Checked string and memory calls, as Debian builds its programs (needs optimisation).
    target_compile_definitions(${target} PRIVATE $<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>)
endfunction()

# Numbers are written with {fmt}, header-only from Debian. Its headers are copied into the
# build, so that a cross compiler, whose own system headers must not mix with the
# machine's, finds them as well.
find_path(ROTASI_FMT_INCLUDE fmt/format.h PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH REQUIRED)
set(ROTASI_HEADER_LIBRARIES ${CMAKE_BINARY_DIR}/header-libraries)
file(COPY ${ROTASI_FMT_INCLUDE}/fmt DESTINATION ${ROTASI_HEADER_LIBRARIES})

# One static library per layer, each linking only the layers below it: runtime, scene,
# transforms, form, record, task, session. A source that includes a header from a layer
# above its own then fails to link in the tests of its layer, which link only that layer
# (tests/style/layers_check.sh also reads the includes themselves).
function(rotasi_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 layer "" "" "SOURCES;BELOW")
    add_library(rotasi_${name} STATIC ${layer_SOURCES})
    target_include_directories(rotasi_${name} PUBLIC ${ROTASI_ROOT})
    target_link_libraries(rotasi_${name} PUBLIC ${layer_BELOW})
    rotasi_compile_options(rotasi_${name})
    set_property(GLOBAL APPEND PROPERTY ROTASI_LAYERS rotasi_${name})
endfunction()

rotasi_layer(runtime SOURCES
    ${ROTASI_ROOT}/runtime/arithmetic.cpp
    ${ROTASI_ROOT}/runtime/failure.cpp
    ${ROTASI_ROOT}/runtime/failure_message.cpp
    ${ROTASI_ROOT}/runtime/hint_message.cpp
    ${ROTASI_ROOT}/runtime/language.cpp
    ${ROTASI_ROOT}/runtime/nearest_double.cpp
    ${ROTASI_ROOT}/runtime/number_text.cpp
    ${ROTASI_ROOT}/runtime/pattern.cpp
    ${ROTASI_ROOT}/runtime/utf8.cpp
    ${ROTASI_ROOT}/runtime/val.cpp
    ${ROTASI_ROOT}/runtime/val_reading.cpp
)
# Numbers are written from {fmt}'s shortest digits, laid out by the core itself; its static
# separator keeps the locale out, which keeps the browser module small.
target_include_directories(rotasi_runtime SYSTEM PRIVATE ${ROTASI_HEADER_LIBRARIES})
target_compile_definitions(rotasi_runtime PRIVATE FMT_HEADER_ONLY FMT_STATIC_THOUSANDS_SEPARATOR=0)

rotasi_layer(scene BELOW rotasi_runtime SOURCES
    ${ROTASI_ROOT}/scene/caption.cpp
    ${ROTASI_ROOT}/scene/scene.cpp
    ${ROTASI_ROOT}/scene/segment_clip.cpp
)

rotasi_layer(transforms BELOW rotasi_scene SOURCES
    ${ROTASI_ROOT}/transforms/dilation.cpp
    ${ROTASI_ROOT}/transforms/matrix_map.cpp
    ${ROTASI_ROOT}/transforms/mirror.cpp
    ${ROTASI_ROOT}/transforms/panel_values.cpp
    ${ROTASI_ROOT}/transforms/reflection.cpp
    ${ROTASI_ROOT}/transforms/rotation.cpp
    ${ROTASI_ROOT}/transforms/scaling.cpp
    ${ROTASI_ROOT}/transforms/shear.cpp
    ${ROTASI_ROOT}/transforms/start_triangle.cpp
    ${ROTASI_ROOT}/transforms/translation.cpp
    ${ROTASI_ROOT}/transforms/turn_about.cpp
)

rotasi_layer(form BELOW rotasi_transforms SOURCES
    ${ROTASI_ROOT}/form/command.cpp
    ${ROTASI_ROOT}/form/design.cpp
    ${ROTASI_ROOT}/form/form_json.cpp
    ${ROTASI_ROOT}/form/more_design.cpp
)

rotasi_layer(record BELOW rotasi_form SOURCES
    ${ROTASI_ROOT}/record/affine.cpp
    ${ROTASI_ROOT}/record/log_text.cpp
    ${ROTASI_ROOT}/record/named_map.cpp
    ${ROTASI_ROOT}/record/step_record.cpp
    ${ROTASI_ROOT}/record/step_text.cpp
)

rotasi_layer(task BELOW rotasi_record SOURCES
    ${ROTASI_ROOT}/task/link.cpp
    ${ROTASI_ROOT}/task/outline.cpp
    ${ROTASI_ROOT}/task/query.cpp
    ${ROTASI_ROOT}/task/replay.cpp
    ${ROTASI_ROOT}/task/task.cpp
    ${ROTASI_ROOT}/task/verdict.cpp
)

# One student's whole state, which both front ends hold.
rotasi_layer(session BELOW rotasi_task SOURCES
    ${ROTASI_ROOT}/session/guide.cpp
    ${ROTASI_ROOT}/session/session.cpp
)

# The class overview: a teacher's chat read into one table per task, each link replayed in a
# session of its own. Above every other layer; only the overview's front ends use it.
rotasi_layer(overview BELOW rotasi_session SOURCES
    ${ROTASI_ROOT}/overview/chat_reader.cpp
    ${ROTASI_ROOT}/overview/class_overview.cpp
    ${ROTASI_ROOT}/overview/link_scan.cpp
)
