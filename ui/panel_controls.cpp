#include "panel_controls.h"

#include "hint_bubble.h"
#include "session/session.h"

#include <QLineEdit>
#include <QRadioButton>
#include <algorithm>

namespace rotasi {

namespace {

template <typename Widget, std::size_t N>
std::array<const Widget*, N> readOnly(const std::array<Widget*, N>& widgets)
{
    std::array<const Widget*, N> read {};
    std::copy(widgets.begin(), widgets.end(), read.begin());
    return read;
}

} // namespace

PanelControls::PanelControls(
    std::array<QLineEdit*, kBoxCount> boxes, std::array<QRadioButton*, kOptionCount> options)
    : options_(options)
    , view_(readOnly(boxes), readOnly(options))
{
    std::copy(boxes.begin(), boxes.end(), boxes_.begin());
}

void PanelControls::setMoreBoxes(const std::array<QLineEdit*, kMoreBoxCount>& boxes)
{
    std::copy(boxes.begin(), boxes.end(), boxes_.begin() + kBoxCount);
    view_.setMoreBoxes(readOnly(boxes));
}

void PanelControls::showHints(Command command, const Session& session)
{
    std::array<bool, kAllBoxCount> read {};
    for (const Box box : commandBoxes(command))
        read[static_cast<std::size_t>(box)] = true;
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        const QString hint = read[i] && boxes_[i]
            ? QString::fromStdString(session.boxHint(boxes_[i]->text().toStdString()))
            : QString();
        // Made when first needed: most sessions never show one. It lies over the panel
        // that holds its box.
        if (!hints_[i] && !hint.isEmpty())
            hints_[i] = new HintBubble(*boxes_[i], *boxes_[i]->parentWidget());
        if (hints_[i]) hints_[i]->showHint(hint);
    }
}

void PanelControls::fill(const OpenedLink& opened)
{
    for (std::size_t box = 0; box < kBoxCount; ++box) {
        if (opened.boxes[box] && boxes_[box])
            boxes_[box]->setText(QString::fromStdString(*opened.boxes[box]));
    }
    if (!opened.option) return;
    if (QRadioButton* option = options_[static_cast<std::size_t>(*opened.option)])
        option->setChecked(true);
}

void PanelControls::clear()
{
    for (QLineEdit* box : boxes_) {
        if (box) box->clear();
    }
    // A hint says how a box was read for the steps now gone.
    for (HintBubble* hint : hints_) {
        if (hint) hint->showHint(QString());
    }
    for (QRadioButton* option : options_) {
        if (!option) continue;
        // Unchecked one by one: the options are exclusive.
        option->setAutoExclusive(false);
        option->setChecked(false);
        option->setAutoExclusive(true);
    }
}

} // namespace rotasi
