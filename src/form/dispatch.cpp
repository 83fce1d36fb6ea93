#include "form/dispatch.hpp"

#include <exception>

#include "form/errors.hpp"

namespace form {

void Dispatch(Messages& messages, const Handler& handler) {
    if (!handler) return;
    try {
        handler();
    } catch (const std::exception& error) {
        messages.Show(error.what());
    }
}

}  // namespace form
