#include "app/main_window.hpp"
#include "app/page_table.hpp"

namespace app {

void TForm1::ActivatePage(int pageNumber) {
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
    TabControl1.setTabIndex(pageNumber);
    // Selecting the list's default runs RadioGroup3Click.
    RebuildStructureList(declared.structureList);
    WriteSetting("Program", std::to_string(pageNumber));
    Button1Click();
}

void TForm1::ShowInformationFor(const Activation& activation) {
    const InformationCaptions& captions = activation.captions;
    Label55.setCaption(captions.totalCopper);
    Label23.setCaption(captions.temperature);
    const bool seriesCurrent = captions.seriesCurrentForTemperature;
    for (form::Label* label : {&Label23, &Label24, &Label26, &Label27, &Label28}) label->setVisible(!seriesCurrent);
    Label319.setVisible(seriesCurrent);
    Label320.setVisible(seriesCurrent);

    const InformationResets& resets = activation.resets;
    if (resets.totalCopper) Label56.setCaption("N/A");
    if (resets.viaThermal) {
        Label110.setCaption("N/A");
        Label285.setCaption("N/A");
    }
    if (resets.viaDrop) Label72.setCaption("N/A");
    if (resets.conductorTemperature) {
        Label27.setCaption("N/A");
        Label28.setCaption("N/A");
    }
    if (resets.seriesCurrent) Label320.setCaption("N/A");
}

void TForm1::FrameStructureList(const StructureList& list) {
    RadioGroup3.setCaption(list.caption);
    RadioGroup3.setBounds({RadioGroup3.bounds().left, list.tall ? kTallListTop : kShortListTop,
                           RadioGroup3.bounds().width, list.tall ? kTallListHeight : kShortListHeight});
    RadioGroup5.setVisible(!list.tall);
}

void TForm1::EnableSharedInputs(const SharedInputs& enables) {
    Button1.setEnabled(page(currentPage_).SolveButtonEnabled());
    ComboBox1.setEnabled(enables.material);
    Label35.setEnabled(enables.materialCaption);
    form::SetEnabled({&Edit7, &Label36}, enables.er);
    form::SetEnabled({&Edit66, &Label9}, enables.tg);
    form::SetEnabled({&Edit1, &UpDown1, &Label1, &Label2}, enables.temperatureRise);
    form::SetEnabled({&GroupBox4, &Edit2, &UpDown2, &Label3, &Label4}, enables.ambient);
    RadioGroup4.setEnabled(enables.baseCopper);
    if (enables.plating != PlatingList::FollowsStructure) RadioGroup1.setEnabled(enables.plating == PlatingList::Enabled);
    RadioGroup5.setEnabled(page(currentPage_).PlaneThicknessListEnabled());
    RadioGroup3.setEnabled(enables.structureList);
    form::SetEnabled({&GroupBox31, &Edit136, &Edit137, &GroupBox32, &Edit138, &Edit139}, enables.manualCopper);
    form::SetEnabled({&Edit227, &UpDown6}, enables.viaCount);
    RadioGroup6.setEnabled(enables.units);
}

void TForm1::RebuildStructureList(const StructureList& list) {
    RadioGroup3.clearItems();
    for (const char* item : list.items) RadioGroup3.addItem(item);
    if (list.selected >= 0) RadioGroup3.setItemIndex(list.selected);
}

void TForm1::TabControl1Change() { ActivatePage(TabControl1.tabIndex()); }

void TForm1::RadioGroup3Click() {
    page(currentPage_).StructureChanged();
    Button1Click();
}

}  // namespace app
