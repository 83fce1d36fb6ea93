#include "app/page_factory.hpp"

#include "calc/current/conductor_properties_page.hpp"
#include "calc/current/fusing_current_page.hpp"
#include "calc/current/thermal_page.hpp"

namespace app {

std::unique_ptr<Page> CreatePage(TForm1& form, CalculatorPage id) {
    switch (id) {
        case CalculatorPage::ConductorProperties: return std::make_unique<calc::ConductorPropertiesPage>(form);
        case CalculatorPage::Thermal: return std::make_unique<calc::ThermalPage>(form);
        case CalculatorPage::FusingCurrent: return std::make_unique<calc::FusingCurrentPage>(form);
        default: return std::make_unique<Page>(form, id);
    }
}

}  // namespace app
