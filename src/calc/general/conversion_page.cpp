/*
 * Builds the conversion page's controls and solves all five converters in one pass. The
 * constructor sets captions, hints and read-only result fields. It wires the distance and
 * temperature inputs and results to solve on every change, and the other inputs to solve on Enter.
 * The two swap boxes choose each converter's caption set and formula, and the arrow button carries
 * the complex converter's angle into the angle converter. SolveCycleStarting puts 0 into empty
 * free-running inputs before each cycle, and SolveConversions refreshes the unit texts, then reads
 * every input and writes every result.
 */
#include "calc/general/conversion_page.hpp"

#include <cmath>

#include "app/main_window.hpp"
#include "calc/general/conversions.hpp"
#include "calc/page_fields.hpp"
#include "form/format.hpp"
#include "form/result_writer.hpp"

namespace calc {

namespace {
// The converters take inputs of any length.
constexpr int kNoLimit = 0;

// A converted value: read-only and disabled, so only the inputs take the focus.
void Converted(form::Edit& field, std::string hint) {
    field.setReadOnly(true);
    field.setEnabled(false);
    field.setHint(std::move(hint));
    field.setFontColor(form::Color::Navy);
}

// Sets a result row's caption and makes its field a converted value. The complex and angle rows
// get empty captions here, which the direction helpers replace.
void Converted(form::Label& caption, std::string captionText, form::Edit& field, std::string hint) {
    caption.setCaption(std::move(captionText));
    Converted(field, std::move(hint));
}

// A link label only gets its caption and blue text here.
void Link(form::Label& label, std::string caption) {
    label.setCaption(std::move(caption));
    label.setFontColor(form::Color::Blue);
}

// Captions and hints of the complex-number converter, by direction.
struct ComplexTexts {
    const char* groupCaption;
    const char* firstCaption;
    const char* secondCaption;
    const char* firstResultCaption;
    const char* secondResultCaption;
    const char* firstHint;
    const char* secondHint;
    const char* firstResultHint;
    const char* secondResultHint;
};

// Chosen when complexSwap is unchecked: real and j in, magnitude and angle in degrees out.
constexpr ComplexTexts kRectangularToPolar = {" Rectangular to Polar Conversion ",
                                              "Real Value",
                                              "j Value",
                                              "Magnitude",
                                              "Angle (Degrees)",
                                              "Enter the real value of the complex number.",
                                              "Enter the j vlaue of the complex number.",
                                              "Converted magnitude in Polar form.",
                                              "Converted angle, in degrees, in Polar form."};
// Chosen when complexSwap is checked: magnitude and degrees in, real and j out.
constexpr ComplexTexts kPolarToRectangular = {" Polar to Rectangular Conversion ",
                                              "Magnitude",
                                              "Angle (Degrees)",
                                              "Real Value",
                                              "j Value",
                                              "Enter the magnitude to be converted.",
                                              "Enter the angle, in degrees, to be converted.",
                                              "Converted real value in rectangular form.",
                                              "Converted j value in rectangular form."};

// Captions and hints of the angle converter, by direction.
struct AngleTexts {
    const char* angleCaption;
    const char* convertedCaption;
    const char* angleHint;
    const char* convertedHint;
};

// Chosen when angleSwap is unchecked.
constexpr AngleTexts kDegreesToRadiansTexts = {"Degrees", "Radians",
                                               "Enter the degrees value to be converted to radians.",
                                               "Converted angle in radians from degrees."};
// Chosen when angleSwap is checked.
constexpr AngleTexts kRadiansToDegreesTexts = {"Radians", "Degrees",
                                               "Enter the radian value to be converted to degrees.",
                                               "Converted angle in degrees from radians."};
}  // namespace

// What the page tells the unit switch: each conversion starts from the unit system's own unit.
app::PageDeclarations ConversionPage::Declarations() {
    // The distance field is the one value listed for conversion. Each unit text pair gives the
    // imperial text first and the metric one second, the same pairing ShowUnitTexts writes, so the
    // switch and a solve agree on every unit field.
    return {
        .units = {.convertedFields = {{&distance, 180}},
                  .unitTexts = {{&distanceUnit, "mils", "mm"},
                                {&firstConvertedUnit, "mm", "mils"},
                                {&secondConvertedUnit, "in", "um"},
                                {&thirdConvertedUnit, "um", "in"},
                                {&temperatureUnit, "\u00B0F", "\u00B0C"},
                                {&convertedTemperatureUnit, "\u00B0C", "\u00B0F"}}},
    };
}

ConversionPage::ConversionPage(app::MainWindow& form) : Page(form, app::CalculatorPage::ConversionData) {
    distanceBox.setCaption(" Distance Conversion ");
    // Inputs take no length limit. The distance starts at 10 and the temperature at 72, in
    // whichever unit the unit system shows.
    InputRow(distanceCaption, "Input", distance, "10", "Enter the distance to be converted.", kNoLimit);
    Converted(firstConvertedDistance, "Converted distnace.");
    Converted(secondConvertedDistance, "Converted distnace.");
    Converted(thirdConvertedDistance, "Converted distnace.");

    temperatureBox.setCaption(" Temperature Conversion ");
    InputRow(temperatureCaption, "Input", temperature, "72", "Enter the temperature to be converted.", kNoLimit);
    Converted(convertedTemperatureCaption, "Output", convertedTemperature, "Converted temperature.");
    // Unit fields start with an empty text, and ShowUnitTexts then fills them for the current unit
    // system.
    for (form::Edit* unit : {&distanceUnit, &firstConvertedUnit, &secondConvertedUnit, &thirdConvertedUnit,
                             &temperatureUnit, &convertedTemperatureUnit})
        UnitBox(*unit, "");
    ShowUnitTexts();

    decibelBox.setCaption(" dB to Voltage Gain Conversion ");
    // The dB input has its own unit field, reading dB.
    InputRow(gainDbCaption, "Gain in dB", gainDb, "1", "Enter the dB gain to be converted.", gainDbUnit, "dB",
             kNoLimit);
    Converted(voltageGainCaption, "Voltage Gain", voltageGain, "Converted dB gain.");
    UnitBox(voltageGainUnit, "A");
    InputRow(dbmInCaption, "dBm In", dbmIn, "0", "Enter the dBm level to be converted.", kNoLimit);
    Converted(dbmOutCaption, "dBm Out", dbmOut, "Converted dBm level.");
    InputRow(voltsInCaption, "Volts In", voltsIn, "1", "Enter the voltage value to be converted.", kNoLimit);
    Converted(voltsOutCaption, "Volts Out", voltsOut, "Converted voltage level.");

    // The complex and angle rows start with empty captions and hints. ShowComplexDirection and
    // ShowAngleDirection fill them from the checkbox states, so those calls must come after these
    // rows are set up.
    InputRow(complexFirstCaption, "", complexFirst, "50", "", kNoLimit);
    InputRow(complexSecondCaption, "", complexSecond, "0", "", kNoLimit);
    Converted(complexFirstResultCaption, "", complexFirstResult, "");
    Converted(complexSecondResultCaption, "", complexSecondResult, "");
    complexSwap.setCaption("swap");
    // This arrow button copies the complex converter's angle into the angle converter through
    // SendAngleClicked.
    sendAngleButton.setCaption("\u2192");
    sendAngleButton.setHint("Send angular result to Radians to Degrees converter.");
    ShowComplexDirection();

    angleBox.setCaption(" Angular Conversion ");
    InputRow(angleCaption, "", angle, "1", "", kNoLimit);
    Converted(convertedAngleCaption, "", convertedAngle, "");
    angleSwap.setCaption("swap");
    ShowAngleDirection();

    // The link targets belong to the program's link table, which wires these labels' clicks.
    chartsBox.setCaption(" Charts and Conversions ");
    Link(siPrefixesLink, "SI Prefixes");
    Link(dbmChartLink, "dBm Chart");
    Link(ohmsLawLink, "Ohms Law");

    // The distance and temperature converters follow every keystroke, and the distance results
    // solve once more when they change: that pass writes the same texts, which fires nothing.
    for (form::Edit* field :
         {&distance, &temperature, &firstConvertedDistance, &secondConvertedDistance, &thirdConvertedDistance})
        field->onChange = [&form] { form.RunSolveCycle(); };
    // The decibel, complex and angle inputs solve only when Enter is pressed, not on each
    // keystroke.
    for (form::Edit* field : {&gainDb, &dbmIn, &voltsIn, &complexFirst, &complexSecond, &angle})
        form.SolveOnEnter(*field);
    // A swap click relabels its converter and solves again. The solve reads the checkbox itself to
    // pick the formula.
    complexSwap.onClick = [this] { ComplexSwapClicked(); };
    angleSwap.onClick = [this] { AngleSwapClicked(); };
    sendAngleButton.onClick = [this] { SendAngleClicked(); };
}

// Metric shows mm in and mils, um, in out; imperial shows mils in and mm, in, um out. This matches
// the result SolveConversions writes to each field.
void ConversionPage::ShowUnitTexts() {
    const bool metric = form_.metric();
    distanceUnit.setText(metric ? "mm" : "mils");
    firstConvertedUnit.setText(metric ? "mils" : "mm");
    secondConvertedUnit.setText(metric ? "um" : "in");
    thirdConvertedUnit.setText(metric ? "in" : "um");
    temperatureUnit.setText(metric ? "\u00B0C" : "\u00B0F");
    convertedTemperatureUnit.setText(metric ? "\u00B0F" : "\u00B0C");
}

void ConversionPage::ShowComplexDirection() {
    // Checked is polar to rectangular; unchecked is rectangular to polar.
    const ComplexTexts& texts = complexSwap.checked() ? kPolarToRectangular : kRectangularToPolar;
    complexBox.setCaption(texts.groupCaption);
    complexFirstCaption.setCaption(texts.firstCaption);
    complexSecondCaption.setCaption(texts.secondCaption);
    complexFirstResultCaption.setCaption(texts.firstResultCaption);
    complexSecondResultCaption.setCaption(texts.secondResultCaption);
    complexFirst.setHint(texts.firstHint);
    complexSecond.setHint(texts.secondHint);
    complexFirstResult.setHint(texts.firstResultHint);
    complexSecondResult.setHint(texts.secondResultHint);
}

void ConversionPage::ShowAngleDirection() {
    // Checked is radians to degrees; unchecked is degrees to radians.
    const AngleTexts& texts = angleSwap.checked() ? kRadiansToDegreesTexts : kDegreesToRadiansTexts;
    angleCaption.setCaption(texts.angleCaption);
    convertedAngleCaption.setCaption(texts.convertedCaption);
    angle.setHint(texts.angleHint);
    convertedAngle.setHint(texts.convertedHint);
}

// The captions follow the new checkbox state before the cycle recomputes the results with the
// other formula.
void ConversionPage::ComplexSwapClicked() {
    ShowComplexDirection();
    form_.RunSolveCycle();
}

void ConversionPage::AngleSwapClicked() {
    ShowAngleDirection();
    form_.RunSolveCycle();
}

// The angle is in degrees in both complex directions: the typed second input for polar, otherwise
// the computed angle result. Unchecking angleSwap makes the next solve convert it from degrees to
// radians.
void ConversionPage::SendAngleClicked() {
    angleSwap.setChecked(false);
    // The computed angle is a printf text with a point; it goes back into an input that is read
    // with the user's separator, so it is spelled the user's way. A typed angle already is.
    if (complexSwap.checked()) angle.setText(complexSecond.text());
    else form::WriteSpelled(angle, complexSecondResult.text(), form_.decimalStyle());
    form_.RunSolveCycle();
}

// The distance and temperature inputs solve on every change; an empty one would stop every
// cycle, whichever page is current.
void ConversionPage::SolveCycleStarting() {
    if (temperature.text().empty()) temperature.setText("0");
    if (distance.text().empty()) distance.setText("0");
}

void ConversionPage::SolveConversions() {
    // Refreshed on every solve, so a unit-system switch shows the right unit texts beside values
    // written in that system.
    ShowUnitTexts();

    // The typed distance is millimetres when metric and mils otherwise. Every distance result is
    // written with four decimals.
    const double typedDistance = form_.Read(distance);
    if (form_.metric()) {
        const DistanceFromMillimetres converted = ConvertMillimetres(typedDistance);
        form::WriteResult(firstConvertedDistance, "%.4f", converted.mils);
        form::WriteResult(secondConvertedDistance, "%.4f", converted.micrometres);
        form::WriteResult(thirdConvertedDistance, "%.4f", converted.inches);
    } else {
        const DistanceFromMils converted = ConvertMils(typedDistance);
        form::WriteResult(firstConvertedDistance, "%.4f", converted.millimetres);
        form::WriteResult(secondConvertedDistance, "%.4f", converted.inches);
        form::WriteResult(thirdConvertedDistance, "%.4f", converted.micrometres);
    }

    const double typedTemperature = form_.Read(temperature);
    // Metric reads Celsius and writes Fahrenheit, imperial the reverse, with two decimals.
    form::WriteResult(convertedTemperature, "%0.2f",
                      form_.metric() ? CelsiusToFahrenheit(typedTemperature) : FahrenheitToCelsius(typedTemperature));

    // One gain serves the dB row and Volts Out, so Volts Out is Volts In times the voltage gain of
    // the dB field. dBm Out adds the same dB value: 0 dBm in with 1 dB gives 1 dBm out.
    const double decibels = form_.Read(gainDb);
    const double gain = VoltageGain(decibels);
    form::WriteResult(voltageGain, "%.4f", gain);
    // The level out is the one result in the general number form, with the user's separator.
    const double levelOut = form_.Read(dbmIn) + decibels;
    form::WriteGeneralResult(dbmOut, levelOut, form_.decimalStyle());
    form::WriteResult(voltsOut, "%.4f", form_.Read(voltsIn) * gain);

    // Real and j parts, or magnitude and angle, by the chosen direction.
    const double first = form_.Read(complexFirst);
    const double second = form_.Read(complexSecond);
    if (complexSwap.checked()) {
        const Rectangular converted = PolarToRectangular(first, second);
        form::WriteResult(complexFirstResult, "%.4f", converted.real);
        form::WriteResult(complexSecondResult, "%.4f", converted.imaginary);
    } else {
        const Polar converted = RectangularToPolar(first, second);
        form::WriteResult(complexFirstResult, "%.4f", converted.magnitude);
        form::WriteResult(complexSecondResult, "%.4f", converted.angleDegrees);
    }

    // With angleSwap unchecked the input is read as degrees and written as radians; checked does
    // the reverse.
    const double typedAngle = form_.Read(angle);
    form::WriteResult(convertedAngle, "%.4f",
                      angleSwap.checked() ? RadiansToDegrees(typedAngle) : DegreesToRadians(typedAngle));
}

}  // namespace calc
