/*
 * Declares the conversion page: its controls, grouped one box per converter inside pageBox, and
 * the handlers the main window and the controls call. The app calls Solve, which runs
 * SolveConversions, and calls SolveCycleStarting before each cycle. Declarations hands the unit
 * switch the converted field and the unit text pairs. The constructor binds the swap and send
 * handlers to clicks. The two private helpers set each converter's captions and hints for the
 * current checkbox state.
 */
#pragma once

#include "app/page.hpp"
#include "form/control.hpp"
#include "form/declare.hpp"

namespace calc {

// Page 8: distance, temperature, decibel, complex-number and angle converters, all solved at once.
class ConversionPage : public app::Page {
public:
    explicit ConversionPage(app::MainWindow& form);
    void Solve() override { SolveConversions(); }
    app::PageDeclarations Declarations() override;
    // Puts 0 into an empty distance or temperature input before a cycle reads them.
    void SolveCycleStarting() override;
    // Reads every input and writes every result of all five converters.
    void SolveConversions();

    // Unit texts of the distance and temperature converters for the current unit system.
    void ShowUnitTexts();
    // Relabels the complex converter for the new checkbox state, then runs the solve cycle.
    void ComplexSwapClicked();
    // Does the same for the angle converter.
    void AngleSwapClicked();
    // Copies the complex converter's angle in degrees into the angle input and solves.
    void SendAngleClicked();

    // The parent group box of every converter box below.
    form::GroupBox& pageBox = groupBox();

    KX_CONTROL(form::GroupBox, distanceBox, "GroupBox16", pageBox);
    KX_ROW(distanceBox, distanceCaption, "Label183", distance, "Edit80");
    KX_CONTROL(form::Edit, distanceUnit, "Edit82", distanceBox);
    KX_CONTROL(form::Edit, firstConvertedDistance, "Edit81", distanceBox);
    KX_CONTROL(form::Edit, firstConvertedUnit, "Edit83", distanceBox);
    KX_CONTROL(form::Edit, secondConvertedDistance, "Edit142", distanceBox);
    KX_CONTROL(form::Edit, secondConvertedUnit, "Edit144", distanceBox);
    KX_CONTROL(form::Edit, thirdConvertedDistance, "Edit143", distanceBox);
    KX_CONTROL(form::Edit, thirdConvertedUnit, "Edit145", distanceBox);

    KX_CONTROL(form::GroupBox, temperatureBox, "GroupBox18", pageBox);
    KX_ROW(temperatureBox, temperatureCaption, "Label190", temperature, "Edit85");
    KX_CONTROL(form::Edit, temperatureUnit, "Edit86", temperatureBox);
    KX_CONTROL(form::Label, convertedTemperatureCaption, "Label189", temperatureBox);
    KX_CONTROL(form::Edit, convertedTemperature, "Edit84", temperatureBox);
    KX_CONTROL(form::Edit, convertedTemperatureUnit, "Edit87", temperatureBox);

    KX_CONTROL(form::GroupBox, decibelBox, "GroupBox35", pageBox);
    KX_UNIT_ROW(decibelBox, gainDbCaption, "Label258", gainDb, "Edit167", gainDbUnit, "Edit168");
    KX_CONTROL(form::Label, voltageGainCaption, "Label257", decibelBox);
    KX_CONTROL(form::Edit, voltageGain, "Edit166", decibelBox);
    KX_CONTROL(form::Edit, voltageGainUnit, "Edit169", decibelBox);
    KX_ROW(decibelBox, dbmInCaption, "Label118", dbmIn, "Edit174");
    KX_CONTROL(form::Label, dbmOutCaption, "Label119", decibelBox);
    KX_CONTROL(form::Edit, dbmOut, "Edit175", decibelBox);
    KX_ROW(decibelBox, voltsInCaption, "Label122", voltsIn, "Edit176");
    KX_CONTROL(form::Label, voltsOutCaption, "Label123", decibelBox);
    KX_CONTROL(form::Edit, voltsOut, "Edit177", decibelBox);

    KX_CONTROL(form::GroupBox, complexBox, "GroupBox21", pageBox);
    KX_ROW(complexBox, complexFirstCaption, "Label178", complexFirst, "Edit215");
    KX_ROW(complexBox, complexSecondCaption, "Label179", complexSecond, "Edit216");
    KX_CONTROL(form::Label, complexFirstResultCaption, "Label180", complexBox);
    KX_CONTROL(form::Edit, complexFirstResult, "Edit217", complexBox);
    KX_CONTROL(form::Label, complexSecondResultCaption, "Label181", complexBox);
    KX_CONTROL(form::Edit, complexSecondResult, "Edit218", complexBox);
    // Checked means polar to rectangular.
    KX_CONTROL(form::CheckBox, complexSwap, "CheckBox3", complexBox);
    // The arrow button that runs SendAngleClicked.
    KX_CONTROL(form::Button, sendAngleButton, "SpeedButton2", complexBox);

    KX_CONTROL(form::GroupBox, angleBox, "GroupBox40", pageBox);
    KX_ROW(angleBox, angleCaption, "Label184", angle, "Edit219");
    KX_CONTROL(form::Label, convertedAngleCaption, "Label185", angleBox);
    KX_CONTROL(form::Edit, convertedAngle, "Edit220", angleBox);
    // Checked means radians to degrees.
    KX_CONTROL(form::CheckBox, angleSwap, "CheckBox2", angleBox);

    // Holds the three link labels.
    KX_CONTROL(form::GroupBox, chartsBox, "GroupBox17", pageBox);
    KX_CONTROL(form::Label, siPrefixesLink, "Label186", chartsBox);
    KX_CONTROL(form::Label, dbmChartLink, "Label159", chartsBox);
    KX_CONTROL(form::Label, ohmsLawLink, "Label286", chartsBox);

private:
    // Sets captions and hints from the checkbox; called by the constructor and the swap handlers.
    void ShowComplexDirection();
    void ShowAngleDirection();
};

}  // namespace calc
