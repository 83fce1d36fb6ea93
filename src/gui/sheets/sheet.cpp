#include "gui/sheets/sheet.hpp"

#include "gui/sheets/sheet_list.hpp"

namespace gui::sheets {

namespace {

void Put(WindowLayout& layout, const std::string& control, Placement placement) {
    if (control.empty()) return;
    placement.order = layout.next++;
    layout.placements[control] = placement;
}

void AddBox(WindowLayout& layout, const Box& box) {
    Put(layout, box.control, {box.rect, Role::Plain});
    const Columns& c = box.columns;
    const int fullWidth = c.label + c.gap + c.field + c.gap + c.unit;
    int top = c.top;
    for (const Row& row : box.rows) {
        if (row.label.empty() && row.field.empty() && row.unit.empty()) {
            top += c.pitch / 2;
            continue;
        }
        // A field is a little shorter than the row pitch; a text line is centred on it.
        const int fieldHeight = c.pitch - 5;
        const int fieldLeft = c.left + c.label + c.gap;
        if (row.field.empty() && row.unit.empty()) {
            Put(layout, row.label, {{c.left, top, fullWidth, fieldHeight}, Role::Plain});
        } else {
            Put(layout, row.label, {{c.left, top, c.label, fieldHeight}, Role::Plain});
            // A row without a unit lets its field run into the unit column only when it is no
            // input: results stay as wide as the inputs above them for a tidy column.
            Put(layout, row.field,
                {{row.label.empty() && row.unit.empty() ? c.left : fieldLeft, top,
                  row.label.empty() && row.unit.empty() ? fullWidth : c.field, fieldHeight},
                 Role::Result});
            Put(layout, row.unit, {{fieldLeft + c.field + c.gap, top, c.unit, fieldHeight}, Role::Unit});
        }
        top += c.pitch;
    }
}

}  // namespace

const Placement* WindowLayout::Find(const std::string& control) const {
    const auto it = placements.find(control);
    return it == placements.end() ? nullptr : &it->second;
}

WindowLayout LayoutOf(const std::string& window) {
    WindowLayout layout;
    for (const Sheet& sheet : AllSheets()) {
        if (sheet.window != window) continue;
        for (const Box& box : sheet.boxes) AddBox(layout, box);
        for (const Place& place : sheet.places) Put(layout, place.control, {place.rect, Role::Plain});
        if (sheet.size.width > 0) {
            layout.width = sheet.size.width;
            layout.height = sheet.size.height;
        }
        if (sheet.size.escapeCloses) {
            layout.escapeCloses = true;
            layout.escape = sheet.size.escape;
            layout.focus = sheet.size.focus;
        }
    }
    return layout;
}

std::vector<std::string> NamesIn(const Sheet& sheet) {
    std::vector<std::string> names;
    const auto add = [&names](const std::string& name) {
        if (!name.empty()) names.push_back(name);
    };
    for (const Box& box : sheet.boxes) {
        add(box.control);
        for (const Row& row : box.rows) {
            add(row.label);
            add(row.field);
            add(row.unit);
        }
    }
    for (const Place& place : sheet.places) add(place.control);
    add(sheet.size.escape);
    add(sheet.size.focus);
    return names;
}

}  // namespace gui::sheets
