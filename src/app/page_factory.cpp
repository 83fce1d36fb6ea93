#include "app/page_factory.hpp"

#include "calc/current/thermal_page.hpp"
#include "calc/general/ohms_law_page.hpp"
#include "calc/general/reactance_page.hpp"
#include "calc/impedance/bandwidth_page.hpp"
#include "calc/impedance/wavelength_page.hpp"

namespace app {

std::unique_ptr<Page> CreatePage(TForm1& form, CalculatorPage id) {
    switch (id) {
        case CalculatorPage::Thermal: return std::make_unique<calc::ThermalPage>(form);
        case CalculatorPage::BandwidthAndLength: return std::make_unique<calc::BandwidthPage>(form);
        case CalculatorPage::WavelengthCalculator: return std::make_unique<calc::WavelengthPage>(form);
        case CalculatorPage::OhmsLaw: return std::make_unique<calc::OhmsLawPage>(form);
        case CalculatorPage::Reactance: return std::make_unique<calc::ReactancePage>(form);
        default: return std::make_unique<Page>(form, id);
    }
}

}  // namespace app
