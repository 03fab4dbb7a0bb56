#include "more_design.h"

#include "runtime/sentence_mark.h"

#include <string_view>

namespace rotasi {

namespace {

// Three columns of boxes and a column of buttons, a row every 480 twips.
constexpr int kColumn[] = { 120, 915, 1710 };
constexpr int kButtonLeft = 2505;
constexpr int kBoxWidth = 675;
constexpr int kButtonWidth = 1875;
constexpr int kHeight = 375;

constexpr int rowTop(int row)
{
    return 120 + 480 * row;
}

constexpr Control button(Command command, int row, int left = kButtonLeft, int width = kButtonWidth)
{
    Control made;
    made.kind = ControlKind::Button;
    made.place = { left, rowTop(row), width, kHeight };
    made.command = command;
    return made;
}

constexpr Control textBox(Box box, int row, int column)
{
    Control made;
    made.kind = ControlKind::Text;
    made.place = { kColumn[column], rowTop(row), kBoxWidth, kHeight };
    made.box = box;
    return made;
}

// The panel's texts, marked for lupdate: the title, then each control's caption keyed by
// the control's name, in kControls' order.
constexpr Sentence kTexts[] = {
    QT_TRANSLATE_NOOP3("More", "More transformations", "title"),
    QT_TRANSLATE_NOOP3("More", "Reflect in y = x", "cmd_cermin_yx"),
    QT_TRANSLATE_NOOP3("More", "Reflect in y = −x", "cmd_cermin_ymx"),
    QT_TRANSLATE_NOOP3("More", "h", "txt_h"),
    QT_TRANSLATE_NOOP3("More", "Reflect in x = h", "cmd_cermin_x"),
    QT_TRANSLATE_NOOP3("More", "k", "txt_k"),
    QT_TRANSLATE_NOOP3("More", "Reflect in y = k", "cmd_cermin_y"),
    QT_TRANSLATE_NOOP3("More", "a", "txt_pa"),
    QT_TRANSLATE_NOOP3("More", "b", "txt_pb"),
    QT_TRANSLATE_NOOP3("More", "Reflect in P(a, b)", "cmd_cermin_p"),
    QT_TRANSLATE_NOOP3("More", "θ°", "txt_sudut_p"),
    QT_TRANSLATE_NOOP3("More", "Rotate about P", "cmd_rotasi_p"),
    QT_TRANSLATE_NOOP3("More", "factor", "txt_faktor"),
    QT_TRANSLATE_NOOP3("More", "Dilate about P", "cmd_dilatasi"),
    QT_TRANSLATE_NOOP3("More", "a", "txt_ma"),
    QT_TRANSLATE_NOOP3("More", "b", "txt_mb"),
    QT_TRANSLATE_NOOP3("More", "e", "txt_me"),
    QT_TRANSLATE_NOOP3("More", "Matrix", "cmd_matriks"),
    QT_TRANSLATE_NOOP3("More", "c", "txt_mc"),
    QT_TRANSLATE_NOOP3("More", "d", "txt_md"),
    QT_TRANSLATE_NOOP3("More", "f", "txt_mf"),
    QT_TRANSLATE_NOOP3("More", "Inverse", "cmd_balikan"),
    QT_TRANSLATE_NOOP3("More", "A x", "txt_ax"),
    QT_TRANSLATE_NOOP3("More", "A y", "txt_ay"),
    QT_TRANSLATE_NOOP3("More", "B x", "txt_bx"),
    QT_TRANSLATE_NOOP3("More", "B y", "txt_by"),
    QT_TRANSLATE_NOOP3("More", "C x", "txt_cx"),
    QT_TRANSLATE_NOOP3("More", "C y", "txt_cy"),
    QT_TRANSLATE_NOOP3("More", "Start triangle", "cmd_awal"),
};

// A control named by its text's key, with that text as its caption.
constexpr Control named(std::size_t text, Control made)
{
    made.name = kTexts[text].key;
    made.caption = kTexts[text].source;
    return made;
}

constexpr Control kControls[] = {
    named(1, button(Command::MirrorYX, 0, kColumn[0], 2100)),
    named(2, button(Command::MirrorYMinusX, 0, 2280, 2100)),
    named(3, textBox(Box::txt_h, 1, 0)),
    named(4, button(Command::MirrorX, 1)),
    named(5, textBox(Box::txt_k, 2, 0)),
    named(6, button(Command::MirrorY, 2)),
    named(7, textBox(Box::txt_pa, 3, 0)),
    named(8, textBox(Box::txt_pb, 3, 1)),
    named(9, button(Command::MirrorPoint, 3)),
    named(10, textBox(Box::txt_sudut_p, 4, 2)),
    named(11, button(Command::RotateAbout, 4)),
    named(12, textBox(Box::txt_faktor, 5, 2)),
    named(13, button(Command::Dilate, 5)),
    named(14, textBox(Box::txt_ma, 6, 0)),
    named(15, textBox(Box::txt_mb, 6, 1)),
    named(16, textBox(Box::txt_me, 6, 2)),
    named(17, button(Command::Matrix, 6)),
    named(18, textBox(Box::txt_mc, 7, 0)),
    named(19, textBox(Box::txt_md, 7, 1)),
    named(20, textBox(Box::txt_mf, 7, 2)),
    named(21, button(Command::Inverse, 7)),
    named(22, textBox(Box::txt_ax, 8, 0)),
    named(23, textBox(Box::txt_ay, 9, 0)),
    named(24, textBox(Box::txt_bx, 8, 1)),
    named(25, textBox(Box::txt_by, 9, 1)),
    named(26, textBox(Box::txt_cx, 8, 2)),
    named(27, textBox(Box::txt_cy, 9, 2)),
    named(28, button(Command::Start, 9)),
};
static_assert(std::size(kTexts) == std::size(kControls) + 1);

// A text box's key is its box's name, so a box is found by either.
constexpr bool boxesNamedAsKeyed()
{
    for (const Control& control : kControls)
        if (control.box && std::string_view(control.name) != boxName(*control.box)) return false;
    return true;
}
static_assert(boxesNamedAsKeyed());

} // namespace

const SentenceSet kMorePanelTexts { "more", "More", kTexts };

std::span<const Control> morePanelControls()
{
    return kControls;
}

} // namespace rotasi
