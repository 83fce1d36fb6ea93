#include "app/page_factory.hpp"

#include "calc/current/thermal_page.hpp"
#include "calc/general/conversion_page.hpp"
#include "calc/general/plane_page.hpp"
#include "calc/general/ppm_page.hpp"
#include "calc/impedance/crosstalk_page.hpp"
#include "calc/impedance/differential_pairs_page.hpp"

namespace app {

std::unique_ptr<Page> CreatePage(TForm1& form, CalculatorPage id) {
    switch (id) {
        case CalculatorPage::Thermal: return std::make_unique<calc::ThermalPage>(form);
        case CalculatorPage::DifferentialPairs: return std::make_unique<calc::DifferentialPairsPage>(form);
        case CalculatorPage::CrosstalkCalculator: return std::make_unique<calc::CrosstalkPage>(form);
        case CalculatorPage::ConversionData: return std::make_unique<calc::ConversionPage>(form);
        case CalculatorPage::PlaneCalculator: return std::make_unique<calc::PlanePage>(form);
        case CalculatorPage::PpmCalculator: return std::make_unique<calc::PpmPage>(form);
        default: return std::make_unique<Page>(form, id);
    }
}

}  // namespace app
