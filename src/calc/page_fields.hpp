#pragma once

// The pages' field helpers live beside the page base, where the options panel uses them too;
// the pages name them without a namespace.
#include "app/page_fields.hpp"

namespace calc {

using app::InputField;
using app::InputRow;
using app::LimitTyping;
using app::ResultRow;
using app::UnitBox;

}  // namespace calc
