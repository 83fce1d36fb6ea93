#pragma once

#include <memory>

#include "app/page.hpp"

namespace app {

// Builds the page model of one calculator page; pages not yet built get a bare group box.
std::unique_ptr<Page> CreatePage(TForm1& form, CalculatorPage id);

}  // namespace app
