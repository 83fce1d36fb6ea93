#pragma once

#include <memory>

#include "app/page.hpp"

namespace app {

// Builds the model of one calculator page, in page order.
std::unique_ptr<Page> CreatePage(MainWindow& form, CalculatorPage id);

}  // namespace app
