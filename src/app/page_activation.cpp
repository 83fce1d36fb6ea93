#include "app/main_window.hpp"
#include "app/page_table.hpp"

namespace app {

void MainWindow::ActivatePage(int pageNumber) {
    if (pageNumber < 0 || pageNumber >= kPageCount) return;
    currentPage_ = static_cast<CalculatorPage>(pageNumber);
    const PageDeclarations& declared = declarations(currentPage_);

    // The page's mode labels follow Program Options.
    page(currentPage_).Activating();

    ShowInformationFor(declared.activation);
    FrameStructureList(declared.structureList);
    EnableSharedInputs(declared.activation.enables);

    for (int i = 0; i < kPageCount; ++i) pages_[static_cast<size_t>(i)]->groupBox().setVisible(i == pageNumber);
    // The tab strip follows without firing its change event.
    pageTabs.setTabIndex(pageNumber);
    // Selecting the list's default runs StructureClicked.
    RebuildStructureList(declared.structureList);
    WriteSetting("Program", std::to_string(pageNumber));
    RunSolveCycle();
}

void MainWindow::ShowInformationFor(const Activation& activation) {
    const InformationCaptions& captions = activation.captions;
    totalCopperCaption.setCaption(captions.totalCopper);
    temperatureCaption.setCaption(captions.temperature);
    const bool showsSeriesCurrent = captions.seriesCurrentForTemperature;
    for (form::Label* label : {&temperatureCaption, &celsiusCaption, &fahrenheitCaption, &celsius, &fahrenheit})
        label->setVisible(!showsSeriesCurrent);
    seriesCurrentCaption.setVisible(showsSeriesCurrent);
    seriesCurrent.setVisible(showsSeriesCurrent);

    const InformationResets& resets = activation.resets;
    if (resets.totalCopper) totalCopper.setCaption("N/A");
    if (resets.viaThermal) {
        viaThermalResistance.setCaption("N/A");
        viaThermalResistancePerVia.setCaption("N/A");
    }
    if (resets.viaDrop) viaVoltageDrop.setCaption("N/A");
    if (resets.conductorTemperature) {
        celsius.setCaption("N/A");
        fahrenheit.setCaption("N/A");
    }
    if (resets.seriesCurrent) seriesCurrent.setCaption("N/A");
}

void MainWindow::FrameStructureList(const StructureList& list) {
    structureList.setCaption(list.caption);
    structureList.setBounds({structureList.bounds().left, list.tall ? kTallListTop : kShortListTop,
                             structureList.bounds().width, list.tall ? kTallListHeight : kShortListHeight});
    planeThicknessList.setVisible(!list.tall);
}

void MainWindow::EnableSharedInputs(const SharedInputs& enables) {
    solveButton.setEnabled(page(currentPage_).SolveButtonEnabled());
    materialList.setEnabled(enables.material);
    materialCaption.setEnabled(enables.materialCaption);
    form::SetEnabled({&substrateEr, &substrateErCaption}, enables.er);
    form::SetEnabled({&substrateTg, &substrateTgCaption}, enables.tg);
    form::SetEnabled(
        {&temperatureRise, &temperatureRiseSpin, &temperatureRiseFahrenheitCaption, &temperatureRiseFahrenheit},
        enables.temperatureRise);
    form::SetEnabled({&ambientBox, &ambientTemperature, &ambientSpin, &ambientFahrenheitCaption, &ambientFahrenheit},
                     enables.ambient);
    baseCopperList.setEnabled(enables.baseCopper);
    if (enables.plating != PlatingList::FollowsStructure)
        platingList.setEnabled(enables.plating == PlatingList::Enabled);
    planeThicknessList.setEnabled(page(currentPage_).PlaneThicknessListEnabled());
    structureList.setEnabled(enables.structureList);
    form::SetEnabled({&manualBaseCopperBox, &manualBaseCopper, &manualBaseCopperUnit, &manualPlatingBox, &manualPlating,
                      &manualPlatingUnit},
                     enables.manualCopper);
    form::SetEnabled({&viaCount, &viaCountSpin}, enables.viaCount);
    unitsList.setEnabled(enables.units);
}

void MainWindow::RebuildStructureList(const StructureList& list) {
    structureList.clearItems();
    for (const char* item : list.items) structureList.addItem(item);
    if (list.selected >= 0) structureList.setItemIndex(list.selected);
}

void MainWindow::PageTabChanged() { ActivatePage(pageTabs.tabIndex()); }

void MainWindow::StructureClicked() {
    page(currentPage_).StructureChanged();
    RunSolveCycle();
}

}  // namespace app
