#pragma once

#include <initializer_list>
#include <string>

#include "form/control.hpp"

namespace app {

// The three kinds of field every page is made of, in the program's look: inputs and results
// in navy (results read-only), and the read-only unit boxes beside them. The options panel's
// fields are made the same way.

// The typing limit of the fields that have one (the via dimensions, the conductor, padstack,
// plane and thermal inputs); every other input takes text of any length.
inline constexpr int kShortFieldLength = 8;
inline constexpr int kNoTypingLimit = 0;

// An input field; `maxLength` characters may be typed, any number when it is 0.
inline void InputField(form::Edit& field, std::string text, std::string hint, int maxLength = kNoTypingLimit) {
    field.setText(std::move(text));
    field.setHint(std::move(hint));
    field.setFontColor(form::Color::Navy);
    field.setMaxLength(maxLength);
}

// Gives the fields of a page that have one their typing limit.
inline void LimitTyping(std::initializer_list<form::Edit*> fields, int maxLength = kShortFieldLength) {
    for (form::Edit* field : fields) field->setMaxLength(maxLength);
}

// A read-only unit text beside a field ("mils", "°C/W").
inline void UnitBox(form::Edit& field, std::string unit) {
    field.setText(std::move(unit));
    field.setReadOnly(true);
    field.setFontColor(form::Color::Navy);
}

// A row of caption and input field.
inline void InputRow(form::Label& caption, std::string captionText, form::Edit& field, std::string text,
                     std::string hint, int maxLength = kNoTypingLimit) {
    caption.setCaption(std::move(captionText));
    InputField(field, std::move(text), std::move(hint), maxLength);
}

// A row of caption, input field and unit box.
inline void InputRow(form::Label& caption, std::string captionText, form::Edit& field, std::string text,
                     std::string hint, form::Edit& unit, std::string unitText, int maxLength = kNoTypingLimit) {
    InputRow(caption, std::move(captionText), field, std::move(text), std::move(hint), maxLength);
    UnitBox(unit, std::move(unitText));
}

// A row of caption and read-only result field.
inline void ResultRow(form::Label& caption, std::string captionText, form::Edit& field, std::string hint) {
    caption.setCaption(std::move(captionText));
    field.setReadOnly(true);
    field.setHint(std::move(hint));
    field.setFontColor(form::Color::Navy);
}

// A row of caption, read-only result field and unit box.
inline void ResultRow(form::Label& caption, std::string captionText, form::Edit& field, std::string hint,
                      form::Edit& unit, std::string unitText) {
    ResultRow(caption, std::move(captionText), field, std::move(hint));
    UnitBox(unit, std::move(unitText));
}

}  // namespace app
