#include "program/page_factory.hpp"

#include <stdexcept>
#include <string>

#include "calc/current/conductor_properties_page.hpp"
#include "calc/current/fusing_current_page.hpp"
#include "calc/current/thermal_page.hpp"
#include "calc/current/via_properties_page.hpp"
#include "calc/general/conversion_page.hpp"
#include "calc/general/ohms_law_page.hpp"
#include "calc/general/plane_page.hpp"
#include "calc/general/ppm_page.hpp"
#include "calc/general/reactance_page.hpp"
#include "calc/impedance/bandwidth_page.hpp"
#include "calc/impedance/conductor_impedance_page.hpp"
#include "calc/impedance/crosstalk_page.hpp"
#include "calc/impedance/differential_pairs_page.hpp"
#include "calc/impedance/er_effective_page.hpp"
#include "calc/impedance/wavelength_page.hpp"
#include "calc/layout/embedded_resistor_page.hpp"
#include "calc/layout/mechanical_page.hpp"
#include "calc/layout/padstack_page.hpp"
#include "calc/layout/planar_inductor_page.hpp"
#include "calc/layout/spacing_page.hpp"

namespace app {

std::unique_ptr<Page> CreatePage(MainWindow& form, CalculatorPage id) {
    switch (id) {
        case CalculatorPage::ViaProperties: return std::make_unique<calc::ViaPropertiesPage>(form);
        case CalculatorPage::ConductorProperties: return std::make_unique<calc::ConductorPropertiesPage>(form);
        case CalculatorPage::BandwidthAndLength: return std::make_unique<calc::BandwidthPage>(form);
        case CalculatorPage::DifferentialPairs: return std::make_unique<calc::DifferentialPairsPage>(form);
        case CalculatorPage::PadstackCalculator: return std::make_unique<calc::PadstackPage>(form);
        case CalculatorPage::MechanicalInformation: return std::make_unique<calc::MechanicalPage>(form);
        case CalculatorPage::ConductorSpacing: return std::make_unique<calc::ConductorSpacingPage>(form);
        case CalculatorPage::ConductorImpedance: return std::make_unique<calc::ConductorImpedancePage>(form);
        case CalculatorPage::ConversionData: return std::make_unique<calc::ConversionPage>(form);
        case CalculatorPage::PlanarInductors: return std::make_unique<calc::PlanarInductorPage>(form);
        case CalculatorPage::PlaneCalculator: return std::make_unique<calc::PlanePage>(form);
        case CalculatorPage::Thermal: return std::make_unique<calc::ThermalPage>(form);
        case CalculatorPage::FusingCurrent: return std::make_unique<calc::FusingCurrentPage>(form);
        case CalculatorPage::EmbeddedResistors: return std::make_unique<calc::EmbeddedResistorPage>(form);
        case CalculatorPage::PpmCalculator: return std::make_unique<calc::PpmPage>(form);
        case CalculatorPage::CrosstalkCalculator: return std::make_unique<calc::CrosstalkPage>(form);
        case CalculatorPage::WavelengthCalculator: return std::make_unique<calc::WavelengthPage>(form);
        case CalculatorPage::ErEffective: return std::make_unique<calc::ErEffectivePage>(form);
        case CalculatorPage::OhmsLaw: return std::make_unique<calc::OhmsLawPage>(form);
        case CalculatorPage::Reactance: return std::make_unique<calc::ReactancePage>(form);
    }
    throw std::invalid_argument("no calculator page " + std::to_string(static_cast<int>(id)));
}

}  // namespace app
