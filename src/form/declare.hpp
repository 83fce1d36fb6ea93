#pragma once

// Declares a control once, in the class body: its C++ name says what it is, its identifier is the
// system's name for it (the script driver, the settings and the screenshots use the identifier).
// The class must have a `form::Window& window_` declared before its controls; members are
// constructed, and so registered with the window, in declaration order.
//
//   KX_CONTROL(form::Edit, width, "Edit67", box);                      // inside `box`
//   KX_CONTROL(form::UpDown, viaCountSpin, "UpDown6", box, &viaCount, 1, 999, 10);  // extra arguments
//   KX_TOP_CONTROL(form::Button, solveButton, "Button1");              // directly on the window
#define KX_CONTROL(Type, Name, Id, Parent, ...) \
    Type Name { window_, Id, &(Parent)__VA_OPT__(, ) __VA_ARGS__ }
#define KX_TOP_CONTROL(Type, Name, Id, ...) \
    Type Name { window_, Id, nullptr __VA_OPT__(, ) __VA_ARGS__ }

// A row of caption label and field in one parent, and the same row with a unit box after the field:
//
//   KX_ROW(box, widthCaption, "Label100", width, "Edit67");
//   KX_UNIT_ROW(box, widthCaption, "Label100", width, "Edit67", widthUnit, "Edit71");
#define KX_ROW(Parent, Caption, CaptionId, Field, FieldId) \
    KX_CONTROL(form::Label, Caption, CaptionId, Parent);   \
    KX_CONTROL(form::Edit, Field, FieldId, Parent)
#define KX_UNIT_ROW(Parent, Caption, CaptionId, Field, FieldId, Unit, UnitId) \
    KX_ROW(Parent, Caption, CaptionId, Field, FieldId);                       \
    KX_CONTROL(form::Edit, Unit, UnitId, Parent)
