#pragma once

// Declares a control once, in the class body: its C++ name says what it is, its identifier is the
// system's name for it (the script driver, the settings and the screenshots use the identifier).
// The class must have a `form::Window& window_` declared before its controls; members are
// constructed, and so registered with the window, in declaration order.
//
//   KX_CONTROL(form::Edit, width, "Edit67", box);                      // inside `box`
//   KX_CONTROL(form::UpDown, viaCountSpin, "UpDown6", box, &viaCount, 1, 999, 10);  // extra arguments
//   KX_TOP_CONTROL(form::Button, solveButton, "Button1");              // directly on the window
#define KX_CONTROL(Type, Name, Id, Parent, ...) Type Name{window_, Id, &(Parent) __VA_OPT__(, ) __VA_ARGS__}
#define KX_TOP_CONTROL(Type, Name, Id, ...) Type Name{window_, Id, nullptr __VA_OPT__(, ) __VA_ARGS__}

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

// --- Transitional: members named by their identifiers. Each page moves to the forms above; these
// go once no class uses them.
#define KX_CONTROL_ID(Type, Name, Parent, ...) Type Name{window_, #Name, &(Parent) __VA_OPT__(, ) __VA_ARGS__}
#define KX_TOP_CONTROL_ID(Type, Name, ...) Type Name{window_, #Name, nullptr __VA_OPT__(, ) __VA_ARGS__}
#define KX_ROW_ID(Parent, Caption, Field, ...)   \
    KX_CONTROL_ID(form::Label, Caption, Parent); \
    KX_CONTROL_ID(form::Edit, Field, Parent)     \
    __VA_OPT__(; KX_CONTROL_ID(form::Edit, __VA_ARGS__, Parent))
#define KX_CONTROLS_ID(Type, Parent, ...)                                                                    \
    KX_CONTROLS_ID_PICK(__VA_ARGS__, KX_CONTROLS_ID_4, KX_CONTROLS_ID_3, KX_CONTROLS_ID_2, KX_CONTROLS_ID_1, ) \
    (Type, Parent, __VA_ARGS__)
#define KX_CONTROLS_ID_PICK(_1, _2, _3, _4, Name, ...) Name
#define KX_CONTROLS_ID_1(Type, Parent, A) KX_CONTROL_ID(Type, A, Parent)
#define KX_CONTROLS_ID_2(Type, Parent, A, ...) KX_CONTROL_ID(Type, A, Parent); KX_CONTROLS_ID_1(Type, Parent, __VA_ARGS__)
#define KX_CONTROLS_ID_3(Type, Parent, A, ...) KX_CONTROL_ID(Type, A, Parent); KX_CONTROLS_ID_2(Type, Parent, __VA_ARGS__)
#define KX_CONTROLS_ID_4(Type, Parent, A, ...) KX_CONTROL_ID(Type, A, Parent); KX_CONTROLS_ID_3(Type, Parent, __VA_ARGS__)
