#pragma once

#include <unordered_map>

#include <QFont>
#include <QRect>

#include "form/window.hpp"
#include "gui/sheets/sheet.hpp"

namespace gui {

// Places the controls that no sheet names: in rows inside their parent (a label starts a row,
// the fields after it join it, containers get a row of their own and are sized to what they
// hold), below whatever the sheets placed there, wrapping into a further column when the parent
// is full. Up-down spinners and the children of a tab strip are left out: the view attaches
// them to their field and to the strip's page area.
std::unordered_map<const form::Control*, QRect> ArrangeUnplaced(const form::Window& window,
                                                                const sheets::WindowLayout& layout, const QFont& font,
                                                                QSize clientSize);

}  // namespace gui
