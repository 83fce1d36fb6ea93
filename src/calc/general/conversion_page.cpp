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

void Converted(form::Label& caption, std::string captionText, form::Edit& field, std::string hint) {
    caption.setCaption(std::move(captionText));
    Converted(field, std::move(hint));
}

void Link(form::Label& label, std::string caption) {
    label.setCaption(std::move(caption));
    label.setFontColor(form::Color::Blue);
}

struct ComplexTexts {
    const char* groupCaption;
    const char* label178;
    const char* label179;
    const char* label180;
    const char* label181;
    const char* hint215;
    const char* hint216;
    const char* hint217;
    const char* hint218;
};

constexpr ComplexTexts kRectangularToPolar = {
    " Rectangular to Polar Conversion ", "Real Value", "j Value", "Magnitude", "Angle (Degrees)",
    "Enter the real value of the complex number.", "Enter the j vlaue of the complex number.",
    "Converted magnitude in Polar form.", "Converted angle, in degrees, in Polar form."};
constexpr ComplexTexts kPolarToRectangular = {
    " Polar to Rectangular Conversion ", "Magnitude", "Angle (Degrees)", "Real Value", "j Value",
    "Enter the magnitude to be converted.", "Enter the angle, in degrees, to be converted.",
    "Converted real value in rectangular form.", "Converted j value in rectangular form."};

struct AngleTexts {
    const char* label184;
    const char* label185;
    const char* hint219;
    const char* hint220;
};

constexpr AngleTexts kDegreesToRadiansTexts = {
    "Degrees", "Radians", "Enter the degrees value to be converted to radians.",
    "Converted angle in radians from degrees."};
constexpr AngleTexts kRadiansToDegreesTexts = {
    "Radians", "Degrees", "Enter the radian value to be converted to degrees.",
    "Converted angle in degrees from radians."};
}  // namespace

// What the page tells the unit switch: each conversion starts from the unit system's own unit.
app::PageDeclarations ConversionPage::Declarations() {
    return {
        .units = {.convertedFields = {{&Edit80, 180}},
                  .unitTexts = {{&Edit82, "mils", "mm"}, {&Edit83, "mm", "mils"}, {&Edit144, "in", "um"},
                                {&Edit145, "um", "in"}, {&Edit86, "\u00B0F", "\u00B0C"}, {&Edit87, "\u00B0C", "\u00B0F"}}},
    };
}

ConversionPage::ConversionPage(app::TForm1& form)
    : Page(form, app::CalculatorPage::ConversionData) {
    GroupBox16.setCaption(" Distance Conversion ");
    InputRow(Label183, "Input", Edit80, "10", "Enter the distance to be converted.", kNoLimit);
    Converted(Edit81, "Converted distnace.");
    Converted(Edit142, "Converted distnace.");
    Converted(Edit143, "Converted distnace.");

    GroupBox18.setCaption(" Temperature Conversion ");
    InputRow(Label190, "Input", Edit85, "72", "Enter the temperature to be converted.", kNoLimit);
    Converted(Label189, "Output", Edit84, "Converted temperature.");
    for (form::Edit* unit : {&Edit82, &Edit83, &Edit144, &Edit145, &Edit86, &Edit87}) UnitBox(*unit, "");
    ShowUnitTexts();

    GroupBox35.setCaption(" dB to Voltage Gain Conversion ");
    InputRow(Label258, "Gain in dB", Edit167, "1", "Enter the dB gain to be converted.", Edit168, "dB", kNoLimit);
    Converted(Label257, "Voltage Gain", Edit166, "Converted dB gain.");
    UnitBox(Edit169, "A");
    InputRow(Label118, "dBm In", Edit174, "0", "Enter the dBm level to be converted.", kNoLimit);
    Converted(Label119, "dBm Out", Edit175, "Converted dBm level.");
    InputRow(Label122, "Volts In", Edit176, "1", "Enter the voltage value to be converted.", kNoLimit);
    Converted(Label123, "Volts Out", Edit177, "Converted voltage level.");

    InputRow(Label178, "", Edit215, "50", "", kNoLimit);
    InputRow(Label179, "", Edit216, "0", "", kNoLimit);
    Converted(Label180, "", Edit217, "");
    Converted(Label181, "", Edit218, "");
    CheckBox3.setCaption("swap");
    SpeedButton2.setCaption("\u2192");
    SpeedButton2.setHint("Send angular result to Radians to Degrees converter.");
    ShowComplexDirection();

    GroupBox40.setCaption(" Angular Conversion ");
    InputRow(Label184, "", Edit219, "1", "", kNoLimit);
    Converted(Label185, "", Edit220, "");
    CheckBox2.setCaption("swap");
    ShowAngleDirection();

    // The link targets belong to the program's link table, which wires these labels' clicks.
    GroupBox17.setCaption(" Charts and Conversions ");
    Link(Label186, "SI Prefixes");
    Link(Label159, "dBm Chart");
    Link(Label286, "Ohms Law");

    // The distance and temperature converters follow every keystroke, and the distance results
    // solve once more when they change: that pass writes the same texts, which fires nothing.
    for (form::Edit* field : {&Edit80, &Edit85, &Edit81, &Edit142, &Edit143})
        field->onChange = [&form] { form.Button1Click(); };
    for (form::Edit* field : {&Edit167, &Edit174, &Edit176, &Edit215, &Edit216, &Edit219}) form.SolveOnEnter(*field);
    CheckBox3.onClick = [this] { CheckBox3Click(); };
    CheckBox2.onClick = [this] { CheckBox2Click(); };
    SpeedButton2.onClick = [this] { SpeedButton2Click(); };
}

void ConversionPage::ShowUnitTexts() {
    const bool metric = form_.metric();
    Edit82.setText(metric ? "mm" : "mils");
    Edit83.setText(metric ? "mils" : "mm");
    Edit144.setText(metric ? "um" : "in");
    Edit145.setText(metric ? "in" : "um");
    Edit86.setText(metric ? "\u00B0C" : "\u00B0F");
    Edit87.setText(metric ? "\u00B0F" : "\u00B0C");
}

void ConversionPage::ShowComplexDirection() {
    const ComplexTexts& texts = CheckBox3.checked() ? kPolarToRectangular : kRectangularToPolar;
    GroupBox21.setCaption(texts.groupCaption);
    Label178.setCaption(texts.label178);
    Label179.setCaption(texts.label179);
    Label180.setCaption(texts.label180);
    Label181.setCaption(texts.label181);
    Edit215.setHint(texts.hint215);
    Edit216.setHint(texts.hint216);
    Edit217.setHint(texts.hint217);
    Edit218.setHint(texts.hint218);
}

void ConversionPage::ShowAngleDirection() {
    const AngleTexts& texts = CheckBox2.checked() ? kRadiansToDegreesTexts : kDegreesToRadiansTexts;
    Label184.setCaption(texts.label184);
    Label185.setCaption(texts.label185);
    Edit219.setHint(texts.hint219);
    Edit220.setHint(texts.hint220);
}

void ConversionPage::CheckBox3Click() {
    ShowComplexDirection();
    form_.Button1Click();
}

void ConversionPage::CheckBox2Click() {
    ShowAngleDirection();
    form_.Button1Click();
}

void ConversionPage::SpeedButton2Click() {
    CheckBox2.setChecked(false);
    // The computed angle is a printf text with a point; it goes back into an input that is read
    // with the user's separator, so it is spelled the user's way. A typed angle already is.
    if (CheckBox3.checked()) Edit219.setText(Edit216.text());
    else form::WriteSpelled(Edit219, Edit218.text(), form_.decimalStyle());
    form_.Button1Click();
}

// The distance and temperature inputs solve on every change; an empty one would stop every
// cycle, whichever page is current.
void ConversionPage::SolveCycleStarting() {
    if (Edit85.text().empty()) Edit85.setText("0");
    if (Edit80.text().empty()) Edit80.setText("0");
}

void ConversionPage::SolveConversions() {
    ShowUnitTexts();

    const double distance = form_.Read(Edit80);
    if (form_.metric()) {
        const DistanceFromMillimetres converted = ConvertMillimetres(distance);
        form::WriteResult(Edit81, "%.4f", converted.mils);
        form::WriteResult(Edit142, "%.4f", converted.micrometres);
        form::WriteResult(Edit143, "%.4f", converted.inches);
    } else {
        const DistanceFromMils converted = ConvertMils(distance);
        form::WriteResult(Edit81, "%.4f", converted.millimetres);
        form::WriteResult(Edit142, "%.4f", converted.inches);
        form::WriteResult(Edit143, "%.4f", converted.micrometres);
    }

    const double temperature = form_.Read(Edit85);
    form::WriteResult(Edit84, "%0.2f",
                      form_.metric() ? CelsiusToFahrenheit(temperature) : FahrenheitToCelsius(temperature));

    const double decibels = form_.Read(Edit167);
    const double gain = VoltageGain(decibels);
    form::WriteResult(Edit166, "%.4f", gain);
    // The level out is the one result in the general number form, with the user's separator.
    const double levelOut = form_.Read(Edit174) + decibels;
    form::WriteGeneralResult(Edit175, levelOut, form_.decimalStyle());
    form::WriteResult(Edit177, "%.4f", form_.Read(Edit176) * gain);

    // Real and j parts, or magnitude and angle, by the chosen direction.
    const double first = form_.Read(Edit215);
    const double second = form_.Read(Edit216);
    if (CheckBox3.checked()) {
        const Rectangular converted = PolarToRectangular(first, second);
        form::WriteResult(Edit217, "%.4f", converted.real);
        form::WriteResult(Edit218, "%.4f", converted.imaginary);
    } else {
        const Polar converted = RectangularToPolar(first, second);
        form::WriteResult(Edit217, "%.4f", converted.magnitude);
        form::WriteResult(Edit218, "%.4f", converted.angleDegrees);
    }

    const double angle = form_.Read(Edit219);
    form::WriteResult(Edit220, "%.4f", CheckBox2.checked() ? RadiansToDegrees(angle) : DegreesToRadians(angle));
}

}  // namespace calc
