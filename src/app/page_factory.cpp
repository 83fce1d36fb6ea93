#include "app/page_factory.hpp"

#include "calc/current/thermal_page.hpp"
#include "calc/current/via_properties_page.hpp"

namespace app {

std::unique_ptr<Page> CreatePage(TForm1& form, CalculatorPage id) {
    switch (id) {
        case CalculatorPage::ViaProperties: return std::make_unique<calc::ViaPropertiesPage>(form);
        case CalculatorPage::Thermal: return std::make_unique<calc::ThermalPage>(form);
        default: return std::make_unique<Page>(form, id);
    }
}

}  // namespace app
