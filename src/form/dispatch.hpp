#pragma once

#include "form/control.hpp"
#include "form/services.hpp"

namespace form {

// Runs one user event's handler. An error that escapes it (the run time's conversion message,
// a settings failure, an unexpected fault) is shown in a message box and the program goes on;
// whatever the handler wrote before the error stays.
void Dispatch(Messages& messages, const Handler& handler);

}  // namespace form
