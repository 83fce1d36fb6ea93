#include "app/page.hpp"

#include "app/main_window.hpp"
#include "app/page_table.hpp"

namespace app {

Page::Page(TForm1& form, CalculatorPage id)
    : form_(form), window_(form), id_(id),
      groupBox_(form, kPages[static_cast<size_t>(id)].groupBox, &form.Panel1) {
    groupBox_.setCaption(kPages[static_cast<size_t>(id)].groupBoxCaption);
    groupBox_.setVisible(id == CalculatorPage::ViaProperties);
}

void Page::ModeChanged() {
    if (form_.currentPage() != id_) return;
    form_.RadioGroup6.setEnabled(UnitSwitchEnabled());
    form_.Button1.setEnabled(SolveButtonEnabled());
}

}  // namespace app
