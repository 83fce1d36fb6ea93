#include "gui/desktop.hpp"

#include <algorithm>

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QShortcut>
#include <QSystemTrayIcon>

#include "app/menu.hpp"
#include "app/page_table.hpp"
#include "gui/designer/copy_to_page.hpp"
#include "gui/designer/designer_window.hpp"
#include "gui/hint_tracker.hpp"
#include "gui/menus.hpp"
#include "gui/stackup/stackup_window.hpp"
#include "gui/screen_fit.hpp"
#include "gui/view/style.hpp"

namespace gui {

Desktop::Desktop(form::Services services, form::DecimalStyle decimalStyle)
    : program_(services, std::move(decimalStyle)), settings_(services.settings) {
    onExit = [] { QCoreApplication::exit(0); };
    // The main window now; a dialog when it is first shown or asked for (see `view`).
    views_.resize(program_.windows().size());
    views_.front() = std::make_unique<WindowView>(*program_.windows().front(), *this, nullptr);
    // The References window and the registry script dialog are built at start all the same: a
    // long text pane laid out before its window is first shown opens with its full scroll range.
    view("TForm5");
    view("TForm8");
    mainWindow()->setWindowIcon(ProgramIcon());
    BuildMenus();
    BuildTray();

    // The status bar's first panel shows the hint of the control under the mouse.
    hints_ = std::make_unique<HintTracker>([this](const form::Control* control) {
        if (!control) return;
        for (form::Control* candidate : control->window().controls()) {
            if (auto* bar = dynamic_cast<form::StatusBar*>(candidate)) {
                bar->setPanelText(0, control->hint());
                break;
            }
        }
        SyncAll();
    });
    qApp->installEventFilter(hints_.get());
}

Desktop::~Desktop() {
    if (qApp) qApp->removeEventFilter(hints_.get());
    delete tray_;
    // Dialogs first: their widgets are children of the main window's.
    while (views_.size() > 1) views_.pop_back();
    views_.clear();
}

WindowView* Desktop::view(std::string_view window) {
    const std::vector<form::Window*> windows = program_.windows();
    for (size_t i = 0; i < windows.size(); ++i)
        if (windows[i]->name() == window) return &BuiltView(i);
    return nullptr;
}

WindowView& Desktop::BuiltView(size_t index) {
    if (!views_[index])
        views_[index] = std::make_unique<WindowView>(*program_.windows()[index], *this, mainWindow(), DressDialog);
    return *views_[index];
}

void Desktop::DressDialog(WindowView& dialog) {
    const std::string& name = dialog.model().name();
    // The splash is a borderless picture in the middle of the screen.
    if (name == "TForm4") {
        QWidget* top = dialog.top();
        top->setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            // Its size is known once its layout has run; on a screen smaller than the picture
            // its top-left corner stays on the screen.
            top->adjustSize();
            const QRect area = screen->availableGeometry();
            QRect frame(QPoint(), top->size());
            frame.moveCenter(area.center());
            top->move(std::max(frame.left(), area.left()), std::max(frame.top(), area.top()));
        }
    }
    // The About box is white, with its version line in italics.
    if (name == "TForm2") {
        QPalette palette = dialog.client()->palette();
        palette.setColor(QPalette::Window, Qt::white);
        dialog.client()->setPalette(palette);
        dialog.client()->setAutoFillBackground(true);
        if (QWidget* version = dialog.widget("Label6")) {
            QFont font = version->font();
            font.setItalic(true);
            version->setFont(font);
        }
    }
}

void Desktop::Start() {
    FitToScreen(*mainWindow());  // a small screen: the content scrolls
    mainWindow()->show();
    Act([this] { program_.Start(); });
    started_ = true;
}

void Desktop::Act(const form::Handler& handler) {
    if (busy_) return;
    busy_ = true;
    form().Dispatch(handler);
    busy_ = false;
    SyncAll();
    if (designer_) designer_->followUnits();  // a unit switch converts the designer's inputs too
    if (stackup_) stackup_->followUnits();    // and shows the stackup's lengths in the new unit
    // An exit command, or the main window closed with its close box, ends the program.
    if (started_ && (form().exitRequested() || !form().shown()) && onExit) {
        if (stackup_) stackup_->offerToSaveBeforeExit();  // its unsaved work is not lost unasked
        onExit();
    }
}

void Desktop::SyncAll() {
    const std::vector<form::Window*> windows = program_.windows();
    for (size_t i = 0; i < views_.size(); ++i) {
        if (views_[i]) views_[i]->Sync();
        else if (windows[i]->shown()) BuiltView(i);  // a new view shows its model as it is
    }
}

void Desktop::RunCommand(const std::string& handler) {
    Act([this, handler] { form().RunCommand(handler); });
}

DesignerWindow& Desktop::OpenDesigner() {
    if (!designer_) {
        DesignerWindow::Host host;
        host.units = [this] { return form().unitSystem(); };
        host.board = [this](design::Inputs& inputs) { TakeBoardInputs(form(), inputs); };
        // Each gesture is one user event through Act(), as if typed into the page.
        host.copyToPage = [this](const design::Inputs& inputs) {
            return CopyToPage(form(), mainView().gestures(), inputs);
        };
        designer_ = new DesignerWindow(std::move(host), mainWindow());
    }
    designer_->show();
    designer_->raise();
    designer_->activateWindow();
    return *designer_;
}

StackupWindow& Desktop::OpenStackup() {
    if (!stackup_) {
        StackupWindow::Host host;
        host.units = [this] { return form().unitSystem(); };
        host.settings = &settings_;
        stackup_ = new StackupWindow(std::move(host), mainWindow());
    }
    stackup_->show();
    stackup_->raise();
    stackup_->activateWindow();
    return *stackup_;
}

void Desktop::BuildMenus() {
    // The designer and the stackup window are windows of the desktop, not of the form model.
    const CommandRouter router{[this](const std::string& handler) {
                                   return handler == app::kDesignerCommand || handler == app::kStackupCommand ||
                                          form().HasCommand(handler);
                               },
                               [this](const std::string& handler) {
                                   if (handler == app::kDesignerCommand) OpenDesigner();
                                   else if (handler == app::kStackupCommand) OpenStackup();
                                   else RunCommand(handler);
                               }};
    FillMenuBar(*mainWindow()->menuBar(), app::MainMenu(), router);

    // Ctrl+Tab and Ctrl+Shift+Tab turn the pages, as in any tabbed window.
    for (int step : {1, -1}) {
        auto* shortcut = new QShortcut(
            QKeySequence(step > 0 ? Qt::CTRL | Qt::Key_Tab : Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), mainWindow());
        QObject::connect(shortcut, &QShortcut::activated, mainWindow(), [this, step] {
            const int page = (form().currentPageNumber() + step + app::kPageCount) % app::kPageCount;
            mainView().gestures().ClickTab(form().pageTabs, page);
        });
    }
}

void Desktop::BuildTray() {
    if (!QSystemTrayIcon::isSystemTrayAvailable()) return;
    tray_ = new QSystemTrayIcon(ProgramIcon());
    tray_->setToolTip(kApplicationTitle);
    auto* menu = new QMenu(mainWindow());
    FillMenu(*menu, app::TrayMenu(),
             {[this](const std::string& handler) { return form().HasCommand(handler); },
              [this](const std::string& handler) { RunCommand(handler); }});
    tray_->setContextMenu(menu);
    tray_->show();
}

}  // namespace gui
