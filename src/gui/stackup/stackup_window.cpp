#include "gui/stackup/stackup_window.hpp"

#include <algorithm>
#include <tuple>
#include <cmath>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QSaveFile>
#include <QScreen>
#include <QSettings>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QUndoStack>
#include <QVBoxLayout>

#include "gui/stackup/choice_delegate.hpp"
#include "gui/stackup/layer_table_model.hpp"
#include "gui/stackup/rules_table_model.hpp"
#include "gui/stackup/stack_view.hpp"
#include "gui/stackup/table_values.hpp"
#include "stackup/impedance.hpp"
#include "stackup/kicad_import.hpp"
#include "stackup/rules_csv.hpp"
#include "stackup/stackup_edit.hpp"
#include "stackup/stackup_file.hpp"
#include "stackup/templates.hpp"

namespace gui {

namespace {

constexpr const char* kSettingsGroup = "StackupWindow";
constexpr const char* kTitle = "Stackup";
constexpr const char* kFileFilter = "Stackups (*.kxstack);;KiCad boards (*.kicad_pcb);;All files (*)";

QTableView* MakeTable(QAbstractItemModel* model, const QString& name, QWidget* parent) {
    auto* table = new QTableView(parent);
    table->setObjectName(name);
    table->setModel(model);
    table->setItemDelegate(new ChoiceDelegate(table));
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                           QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 8);
    table->horizontalHeader()->setStretchLastSection(true);
    table->setAlternatingRowColors(true);
    return table;
}

QPushButton* Button(const QString& text, const QString& name, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    return button;
}

// A name for a new copper layer that no layer has yet: L1, L2, ...
std::string FreshCopperName(const stackup::Stackup& stackup) {
    for (int n = 1;; ++n) {
        const std::string name = "L" + std::to_string(n);
        if (std::none_of(stackup.layers.begin(), stackup.layers.end(),
                         [&](const stackup::Layer& l) { return l.name == name; }))
            return name;
    }
}

}  // namespace

StackupWindow::StackupWindow(Host host, QWidget* parent) : QMainWindow(parent, Qt::Window), host_(std::move(host)) {
    setObjectName("StackupWindow");
    if (host_.settings) recent_.emplace(*host_.settings);
    document_.Reset(stackup::Template(4), {});
    layersModel_ = new LayerTableModel(document_, this);
    rulesModel_ = new RulesTableModel(document_, this);

    auto* splitter = new QSplitter(Qt::Horizontal, this);
    stackView_ = new StackView(splitter);
    auto* tables = new QSplitter(Qt::Vertical, splitter);
    tables->addWidget(BuildLayerPane());
    tables->addWidget(BuildRulesPane());
    tables->setStretchFactor(0, 1);
    tables->setStretchFactor(1, 1);
    tables->setChildrenCollapsible(false);
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);
    splitter->setChildrenCollapsible(false);
    setCentralWidget(splitter);

    status_ = new QLabel(this);
    status_->setObjectName("status");
    progress_ = new QProgressBar(this);
    progress_->setObjectName("progress");
    progress_->setMaximumWidth(180);
    progress_->setFormat("%v of %m solved");
    progress_->hide();
    statusBar()->addWidget(status_, 1);
    statusBar()->addPermanentWidget(progress_);

    BuildActions();

    document_.onChanged = [this] { DocumentChanged(); };
    connect(&document_.undoStack(), &QUndoStack::cleanChanged, this, [this] { UpdateTitle(); });
    solves_.done = [this](const BackgroundSolves::Results& results) { ShowResults(results); };
    solves_.solved = [this](const BackgroundSolves::Solutions& solutions, unsigned revision) {
        WidthsSolved(solutions, revision);
    };
    solves_.progress = [this](int finished, int all) { ShowProgress(finished, all); };
    connect(rulesTable_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] { ShowSelection(); });
    connect(layerTable_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] { ShowSelection(); });

    followUnits();
    DocumentChanged();

    resize(1240, 720);
    QSettings settings("kalvex", "kalvex");
    settings.beginGroup(kSettingsGroup);
    restoreGeometry(settings.value("geometry").toByteArray());
    settings.endGroup();
}

// The document and the solves are members, gone before the base class deletes the child widgets:
// the views and models go first, so that nothing they signal on their way out reaches them.
StackupWindow::~StackupWindow() {
    document_.onChanged = nullptr;
    solves_.done = nullptr;
    solves_.solved = nullptr;
    solves_.progress = nullptr;
    for (QTableView* table : {layerTable_, rulesTable_}) table->selectionModel()->disconnect(this);
    delete takeCentralWidget();
    delete layersModel_;
    delete rulesModel_;
}

QWidget* StackupWindow::BuildLayerPane() {
    auto* box = new QGroupBox("Layers (top to bottom)");
    auto* layout = new QVBoxLayout(box);
    layerTable_ = MakeTable(layersModel_, "layerTable", box);
    layerTable_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    layerTable_->horizontalHeader()->setSectionResizeMode(LayerTableModel::Material, QHeaderView::Stretch);
    layout->addWidget(layerTable_);
    auto* buttons = new QHBoxLayout;
    auto* add = new QToolButton(box);
    add->setObjectName("addLayer");
    add->setText("Add layer");
    add->setPopupMode(QToolButton::InstantPopup);
    auto* addMenu = new QMenu(add);
    addMenu->addAction("Copper", this, [this] { AddLayer(stackup::LayerKind::Copper); })->setObjectName("addCopper");
    addMenu->addAction("Dielectric", this, [this] { AddLayer(stackup::LayerKind::Dielectric); })
        ->setObjectName("addDielectric");
    addMenu->addAction("Solder mask", this, [this] { AddLayer(stackup::LayerKind::Mask); })->setObjectName("addMask");
    add->setMenu(addMenu);
    buttons->addWidget(add);
    auto* remove = Button("Remove", "removeLayer", box);
    auto* duplicate = Button("Duplicate", "duplicateLayer", box);
    auto* up = Button("Move up", "moveLayerUp", box);
    auto* down = Button("Move down", "moveLayerDown", box);
    for (QPushButton* button : {remove, duplicate, up, down}) buttons->addWidget(button);
    buttons->addStretch(1);
    layout->addLayout(buttons);
    connect(remove, &QPushButton::clicked, this, [this] { RemoveLayer(); });
    connect(duplicate, &QPushButton::clicked, this, [this] { DuplicateLayer(); });
    connect(up, &QPushButton::clicked, this, [this] { MoveLayer(-1); });
    connect(down, &QPushButton::clicked, this, [this] { MoveLayer(1); });
    return box;
}

QWidget* StackupWindow::BuildRulesPane() {
    auto* box = new QGroupBox("Impedance rules (field solver)");
    auto* layout = new QVBoxLayout(box);
    rulesTable_ = MakeTable(rulesModel_, "rulesTable", box);
    rulesTable_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    layout->addWidget(rulesTable_);
    auto* buttons = new QHBoxLayout;
    auto* add = Button("Add rule", "addRule", box);
    auto* remove = Button("Remove rule", "removeRule", box);
    buttons->addWidget(add);
    buttons->addWidget(remove);
    buttons->addStretch(1);
    buttons->addWidget(new QLabel("Loss at:", box));
    lossFrequency_ = new QLineEdit(box);
    lossFrequency_->setObjectName("lossFrequency");
    lossFrequency_->setMaximumWidth(60);
    lossFrequency_->setPlaceholderText("none");
    lossFrequency_->setToolTip(
        "The frequency of the loss column (conductor, roughness and dielectric); empty for none");
    buttons->addWidget(lossFrequency_);
    buttons->addWidget(new QLabel("GHz", box));
    buttons->addSpacing(12);
    buttons->addWidget(new QLabel("Grid:", box));
    grid_ = new QLineEdit(box);
    grid_->setObjectName("grid");
    grid_->setMaximumWidth(80);
    grid_->setToolTip("The manufacturing grid solved widths are rounded to");
    buttons->addWidget(grid_);
    gridUnit_ = new QLabel(box);
    gridUnit_->setObjectName("gridUnit");
    buttons->addWidget(gridUnit_);
    solveFor_ = new QComboBox(box);
    solveFor_->setObjectName("solveFor");
    solveFor_->addItem("widths", static_cast<int>(stackup::SolveFor::Width));
    solveFor_->addItem("pair spacings", static_cast<int>(stackup::SolveFor::Spacing));
    solveFor_->setToolTip("What is solved for a differential pair; single lines always solve their width");
    buttons->addWidget(solveFor_);
    solveWidths_ = Button("Solve widths", "solveWidths", box);
    solveWidths_->setToolTip(
        "Every rule's width (or a pair's spacing) on every layer for its target, by the field solver");
    buttons->addWidget(solveWidths_);
    layout->addLayout(buttons);
    connect(add, &QPushButton::clicked, this, [this] { AddRule(); });
    connect(remove, &QPushButton::clicked, this, [this] { RemoveRule(); });
    connect(solveWidths_, &QPushButton::clicked, this, [this] { StartSolvingWidths(); });
    connect(grid_, &QLineEdit::returnPressed, this, [this] { StartSolvingWidths(); });
    connect(lossFrequency_, &QLineEdit::editingFinished, this, [this] { LossFrequencyTyped(); });
    return box;
}

void StackupWindow::BuildActions() {
    QMenu* file = menuBar()->addMenu("&File");
    QMenu* fromTemplate = file->addMenu("&New from template");
    fromTemplate->setObjectName("newMenu");
    for (int layers : stackup::TemplateLayerCounts()) {
        QAction* action = fromTemplate->addAction(QString("%1 layers (typical FR-4)").arg(layers), this,
                                                  [this, layers] { newFromTemplate(layers); });
        action->setObjectName(QString("newTemplate%1").arg(layers));
    }
    QAction* open =
        file->addAction(style()->standardIcon(QStyle::SP_DialogOpenButton), "&Open...", this, [this] { Open(); });
    open->setObjectName("open");
    open->setShortcut(QKeySequence::Open);
    recentMenu_ = file->addMenu("Open &recent");
    recentMenu_->setObjectName("recentMenu");
    connect(recentMenu_, &QMenu::aboutToShow, this, [this] { FillRecentMenu(); });
    QAction* save =
        file->addAction(style()->standardIcon(QStyle::SP_DialogSaveButton), "&Save", this, [this] { Save(); });
    save->setObjectName("save");
    save->setShortcut(QKeySequence::Save);
    QAction* saveAs = file->addAction("Save &As...", this, [this] { SaveAs(); });
    saveAs->setObjectName("saveAs");
    saveAs->setShortcut(QKeySequence::SaveAs);
    file->addSeparator();
    QAction* report = file->addAction(style()->standardIcon(QStyle::SP_FileDialogDetailedView),
                                      "Export &report (PDF)...", this, [this] { ExportReportWithDialog(); });
    report->setObjectName("exportReport");
    file->addAction("Export rules as &CSV...", this, [this] { ExportCsvWithDialog(); })->setObjectName("exportCsv");
    QAction* print = file->addAction("&Print report...", this, [this] { Print(); });
    print->setObjectName("print");
    print->setShortcut(QKeySequence::Print);
    file->addSeparator();
    QAction* close = file->addAction("&Close", this, [this] { this->close(); });
    close->setShortcut(QKeySequence::Close);

    QMenu* edit = menuBar()->addMenu("&Edit");
    QAction* undo = document_.undoStack().createUndoAction(this, "&Undo");
    undo->setObjectName("undo");
    undo->setShortcut(QKeySequence::Undo);
    undo->setIcon(style()->standardIcon(QStyle::SP_ArrowBack));
    QAction* redo = document_.undoStack().createRedoAction(this, "&Redo");
    redo->setObjectName("redo");
    redo->setShortcut(QKeySequence::Redo);
    redo->setIcon(style()->standardIcon(QStyle::SP_ArrowForward));
    edit->addAction(undo);
    edit->addAction(redo);

    QToolBar* bar = addToolBar("Stackup");
    bar->setObjectName("stackupToolBar");
    bar->setMovable(false);
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    auto* newButton = new QToolButton(bar);
    newButton->setText("New");
    newButton->setIcon(style()->standardIcon(QStyle::SP_FileIcon));
    newButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    newButton->setMenu(fromTemplate);
    newButton->setPopupMode(QToolButton::InstantPopup);
    bar->addWidget(newButton);
    bar->addAction(open);
    bar->addAction(save);
    bar->addSeparator();
    // On the bar with fixed captions: the menu's "Undo Edit thickness" would resize the bar on every edit.
    for (auto [text, icon, source] :
         {std::tuple{"Undo", QStyle::SP_ArrowBack, undo}, std::tuple{"Redo", QStyle::SP_ArrowForward, redo}}) {
        QAction* shown = bar->addAction(style()->standardIcon(icon), text, source, &QAction::trigger);
        shown->setEnabled(source->isEnabled());
        shown->setToolTip(source->text());
        connect(source, &QAction::changed, shown, [shown, source] {
            shown->setEnabled(source->isEnabled());
            shown->setToolTip(source->text());
        });
    }
    bar->addSeparator();
    bar->addAction(report);
}

void StackupWindow::followUnits() {
    const report::LengthUnit unit = host_.units && host_.units() == calc::UnitSystem::Imperial
                                        ? report::LengthUnit::Mils
                                        : report::LengthUnit::Millimetres;
    const bool first = gridUnit_->text().isEmpty();
    if (!first && unit == unit_) return;
    // The grid keeps its length; a grid that is not a number takes the unit system's default.
    std::optional<double> grid = ReadNumber(grid_->text());
    const double metres = grid && *grid > 0 && !first        ? *grid * MetresPer(unit_)
                          : unit == report::LengthUnit::Mils ? stackup::kDefaultGridImperial
                                                             : stackup::kDefaultGridMetric;
    unit_ = unit;
    grid_->setText(CellLength(metres, unit_));
    gridUnit_->setText(UnitName(unit_));
    layersModel_->setUnit(unit_);
    rulesModel_->setUnit(unit_);
    stackView_->setStackup(document_.stackup(), unit_);
}

void StackupWindow::LossFrequencyTyped() {
    const QString text = lossFrequency_->text().trimmed();
    const std::optional<double> gigahertz = text.isEmpty() ? std::optional(0.0) : ReadNumber(text);
    if (!gigahertz || *gigahertz < 0) {
        ShowStatus("The loss frequency must be a frequency in GHz, or empty for none.", true);
        return;
    }
    document_.Edit("Set loss frequency", [&](stackup::Stackup& s) { s.lossFrequency = *gigahertz * 1e9; });
}

void StackupWindow::DocumentChanged() {
    const double loss = document_.stackup().lossFrequency;
    if (!lossFrequency_->hasFocus() || loss != ReadNumber(lossFrequency_->text()).value_or(0) * 1e9)
        lossFrequency_->setText(loss > 0 ? CellNumber(loss / 1e9) : QString());
    rulesTable_->setColumnHidden(RulesTableModel::Loss, !(loss > 0));
    layersModel_->refresh();
    rulesModel_->refresh();
    stackView_->setStackup(document_.stackup(), unit_);
    // The last answers stay, greyed, until the new ones come; answers for other rules or layers go.
    BackgroundSolves::Results kept = rulesModel_->results();
    const std::vector<stackup::Rule>& rules = document_.stackup().rules;
    const bool sameShape =
        kept.size() == rules.size() &&
        std::equal(kept.begin(), kept.end(), rules.begin(),
                   [](const auto& answers, const stackup::Rule& rule) { return answers.size() == rule.layers.size(); });
    rulesModel_->setResults(sameShape ? std::move(kept) : BackgroundSolves::Results(), false);
    solves_.Evaluate(document_.stackup(), document_.revision());
    const std::string problem = stackup::CheckStackup(document_.stackup());
    if (!problem.empty()) ShowStatus(QString::fromStdString(problem), true);
    else if (const std::string asymmetric = stackup::SymmetryProblem(document_.stackup()); !asymmetric.empty())
        ShowStatus("Not symmetric: " + QString::fromStdString(asymmetric) +
                   " (an asymmetric board bows in lamination)");
    else ShowStatus(QString());
    ShowSelection();
    UpdateTitle();
}

void StackupWindow::UpdateTitle() {
    QString name = importedName_;
    if (!document_.path().empty()) name = QFileInfo(QString::fromStdString(document_.path())).fileName();
    if (name.isEmpty())
        name =
            document_.stackup().name.empty() ? QString("Untitled") : QString::fromStdString(document_.stackup().name);
    setWindowTitle(QString("%1 - %2[*]").arg(name, kTitle));
    setWindowModified(document_.modified());
}

void StackupWindow::ShowResults(const BackgroundSolves::Results& results) {
    rulesModel_->setResults(results, true);
    int outside = 0, failed = 0;
    for (const auto& rule : results)
        for (const stackup::LayerResult& result : rule) {
            if (!result.solved) ++failed;
            else if (!result.withinTolerance) ++outside;
        }
    if (stackup::CheckStackup(document_.stackup()).empty()) {
        if (failed > 0)
            ShowStatus(QString("%1 rule layer(s) have no result (hover over \"Error\" for why)").arg(failed), true);
        else if (outside > 0) ShowStatus(QString("%1 rule layer(s) outside their tolerance").arg(outside), true);
    }
}

void StackupWindow::ShowProgress(int finished, int all) {
    progress_->setVisible(all > 0 && finished < all);
    progress_->setRange(0, std::max(all, 1));
    progress_->setValue(finished);
}

void StackupWindow::ShowStatus(const QString& text, bool problem) {
    status_->setStyleSheet(problem ? "color: #c00000;" : QString());
    status_->setText(text);
}

void StackupWindow::ShowSelection() {
    const stackup::Stackup& s = document_.stackup();
    const QModelIndex rule = rulesTable_->currentIndex();
    std::optional<int> highlighted;
    if (QModelIndex layer = layerTable_->currentIndex(); layer.isValid()) highlighted = layer.row();
    if (rule.isValid() && rule.row() < rulesModel_->rowCount()) {
        const RulesTableModel::Row row = rulesModel_->rowAt(rule.row());
        const stackup::Rule& r = s.rules[static_cast<std::size_t>(row.rule)];
        if (row.entry >= 0) {
            const stackup::RuleLayer& entry = r.layers[static_cast<std::size_t>(row.entry)];
            highlighted = entry.layer;
            const stackup::SectionBuild build = stackup::BuildSection(s, row.rule, row.entry);
            const QString layerName = entry.layer >= 0 && entry.layer < static_cast<int>(s.layers.size())
                                          ? QString::fromStdString(s.layers[static_cast<std::size_t>(entry.layer)].name)
                                          : QString("?");
            const QString caption = QString("%1 on %2").arg(QString::fromStdString(r.name), layerName);
            stackView_->setSection(build.section,
                                   build.section ? caption : caption + ": " + QString::fromStdString(build.error));
        } else {
            stackView_->setSection(std::nullopt, QString::fromStdString(r.name) + ": routed on no layer");
        }
    } else {
        stackView_->setSection(std::nullopt, s.rules.empty() ? QString("No rules: add one below")
                                                             : QString("Select a rule to see its cross-section"));
    }
    stackView_->setHighlighted(highlighted);
}

// ---- layers and rules ----

int StackupWindow::CurrentLayer() const {
    const QModelIndex current = layerTable_->currentIndex();
    return current.isValid() ? current.row() : -1;
}

void StackupWindow::AddLayer(stackup::LayerKind kind) {
    const int current = CurrentLayer();
    const int at = current >= 0 ? current + 1 : static_cast<int>(document_.stackup().layers.size());
    stackup::Layer layer;
    layer.kind = kind;
    switch (kind) {
        case stackup::LayerKind::Copper:
            layer.name = FreshCopperName(document_.stackup());
            layer.thickness = stackup::CopperThicknessOfWeight(1);
            break;
        case stackup::LayerKind::Dielectric:
            layer.dielectric = stackup::DielectricKind::Prepreg;
            layer.material = "FR-4";
            layer.thickness = 0.1e-3;
            layer.er = 4.2;
            layer.lossTangent = 0.02;
            break;
        case stackup::LayerKind::Mask:
            layer.material = "LPI";
            layer.thickness = 20e-6;
            layer.er = 3.8;
            layer.lossTangent = 0.025;
            break;
    }
    document_.Edit("Add layer", [&](stackup::Stackup& s) { stackup::InsertLayer(s, at, layer); });
    layerTable_->setCurrentIndex(layersModel_->index(at, 0));
}

void StackupWindow::RemoveLayer() {
    const int current = CurrentLayer();
    if (current < 0) return;
    document_.Edit("Remove layer", [&](stackup::Stackup& s) { stackup::RemoveLayer(s, current); });
    const int rows = layersModel_->rowCount();
    if (rows > 0) layerTable_->setCurrentIndex(layersModel_->index(std::min(current, rows - 1), 0));
}

void StackupWindow::MoveLayer(int step) {
    const int current = CurrentLayer();
    const int to = current + step;
    if (current < 0 || to < 0 || to >= layersModel_->rowCount()) return;
    document_.Edit(step < 0 ? "Move layer up" : "Move layer down",
                   [&](stackup::Stackup& s) { stackup::MoveLayer(s, current, to); });
    layerTable_->setCurrentIndex(layersModel_->index(to, layerTable_->currentIndex().column()));
}

void StackupWindow::DuplicateLayer() {
    const int current = CurrentLayer();
    if (current < 0) return;
    document_.Edit("Duplicate layer", [&](stackup::Stackup& s) {
        stackup::DuplicateLayer(s, current);
        // Two copper layers of one name would be one to the rules and the file.
        stackup::Layer& copy = s.layers[static_cast<std::size_t>(current) + 1];
        if (copy.kind == stackup::LayerKind::Copper) {
            copy.name.clear();
            copy.name = FreshCopperName(s);
        }
    });
    layerTable_->setCurrentIndex(layersModel_->index(current + 1, 0));
}

void StackupWindow::AddRule() {
    const double width = unit_ == report::LengthUnit::Mils ? 6 * 25.4e-6 : 0.15e-3;
    document_.Edit("Add rule", [&](stackup::Stackup& s) {
        stackup::Rule rule;
        rule.name = "Rule " + std::to_string(s.rules.size() + 1);
        for (int layer : stackup::CopperLayers(s))
            if (s.layers[static_cast<std::size_t>(layer)].role != stackup::CopperRole::Plane)
                rule.layers.push_back({layer, width, width, width});
        s.rules.push_back(rule);
    });
    const int row = rulesModel_->firstRowOf(static_cast<int>(document_.stackup().rules.size()) - 1);
    if (row >= 0) rulesTable_->setCurrentIndex(rulesModel_->index(row, 0));
}

void StackupWindow::RemoveRule() {
    const QModelIndex current = rulesTable_->currentIndex();
    if (!current.isValid()) return;
    const int rule = rulesModel_->rowAt(current.row()).rule;
    document_.Edit("Remove rule", [&](stackup::Stackup& s) { s.rules.erase(s.rules.begin() + rule); });
}

// ---- solving widths ----

void StackupWindow::StartSolvingWidths() {
    const std::optional<double> grid = ReadNumber(grid_->text());
    if (!grid || *grid <= 0) {
        ShowStatus("The grid must be a positive length.", true);
        return;
    }
    if (const std::string problem = stackup::CheckStackup(document_.stackup()); !problem.empty()) {
        ShowStatus("Cannot solve widths: " + QString::fromStdString(problem), true);
        return;
    }
    if (document_.stackup().rules.empty()) {
        ShowStatus("No rules to solve: add one first.", true);
        return;
    }
    const auto what = static_cast<stackup::SolveFor>(solveFor_->currentData().toInt());
    if (!solves_.SolveWidths(document_.stackup(), document_.revision(), what, *grid * MetresPer(unit_))) return;
    solveWidths_->setEnabled(false);
    ShowStatus("Solving widths with the field solver...");
}

void StackupWindow::WidthsSolved(const BackgroundSolves::Solutions& solutions, unsigned revision) {
    solveWidths_->setEnabled(true);
    if (revision != document_.revision()) {
        ShowStatus("The stackup changed while the widths were solved: not applied. Solve again.", true);
        return;
    }
    int solved = 0, all = 0;
    QString firstError;
    for (const auto& rule : solutions)
        for (const stackup::WidthSolution& solution : rule) {
            ++all;
            if (solution.solved) ++solved;
            else if (firstError.isEmpty()) firstError = QString::fromStdString(solution.error);
        }
    document_.Edit("Solve widths", [&](stackup::Stackup& s) {
        for (std::size_t r = 0; r < solutions.size() && r < s.rules.size(); ++r)
            for (std::size_t e = 0; e < solutions[r].size() && e < s.rules[r].layers.size(); ++e)
                if (solutions[r][e].solved) s.rules[r].layers[e] = solutions[r][e].ruleLayer;
    });
    if (solved == all)
        ShowStatus(QString("Solved %1 of %1 on a %2 %3 grid.").arg(all).arg(grid_->text(), UnitName(unit_)));
    else ShowStatus(QString("Solved %1 of %2; not solved: %3").arg(solved).arg(all).arg(firstError), true);
}

// ---- files ----

bool StackupWindow::MaybeSave() {
    if (!document_.modified()) return true;
    const QString name = windowTitle().section(" - ", 0, 0);
    QMessageBox box(QMessageBox::Question, kTitle, QString("Save the changes to %1?").arg(name),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
    box.setDefaultButton(QMessageBox::Save);
    const int answer = box.exec();
    if (answer == QMessageBox::Save) return Save();
    return answer == QMessageBox::Discard;
}

void StackupWindow::offerToSaveBeforeExit() {
    if (!document_.modified()) return;
    const QString name = windowTitle().section(" - ", 0, 0);
    QMessageBox box(QMessageBox::Question, kTitle, QString("The program is ending. Save the changes to %1?").arg(name),
                    QMessageBox::Save | QMessageBox::Discard, this);
    box.setDefaultButton(QMessageBox::Save);
    if (box.exec() == QMessageBox::Save) Save();
}

bool StackupWindow::newFromTemplate(int copperLayers) {
    if (!MaybeSave()) return false;
    importedName_.clear();
    document_.Reset(stackup::Template(copperLayers), {});
    ShowStatus(QString("%1 layers of typical FR-4 values, not a fabricator's.").arg(copperLayers));
    return true;
}

bool StackupWindow::openFile(const QString& path) {
    const QString name = QFileInfo(path).fileName();
    auto refuse = [&](const std::string& why) {
        QMessageBox::warning(this, kTitle, QString("%1 cannot be opened:\n%2").arg(name, QString::fromStdString(why)));
        return false;
    };
    if (path.endsWith(".kicad_pcb", Qt::CaseInsensitive)) {
        // The project beside the board holds its net classes.
        const QFileInfo board(path);
        const QString project = board.dir().filePath(board.completeBaseName() + ".kicad_pro");
        const stackup::KicadImport imported = stackup::ImportKicadFiles(
            path.toStdString(), QFileInfo::exists(project) ? project.toStdString() : std::string());
        if (!imported.stackup) return refuse(imported.error);
        importedName_ = name;
        document_.Reset(*imported.stackup, {});
        QStringList notes;
        for (const std::string& note : imported.notes) notes << QString::fromStdString(note);
        ShowStatus(QString("Read from %1%2").arg(name, notes.isEmpty() ? QString() : ": " + notes.join("; ")));
        return true;
    }
    const stackup::FileReading reading = stackup::ReadStackupFile(path.toStdString());
    if (!reading.stackup) return refuse(reading.error);
    importedName_.clear();
    document_.Reset(*reading.stackup, QFileInfo(path).absoluteFilePath().toStdString());
    if (recent_) recent_->Add(document_.path());
    return true;
}

void StackupWindow::Open() {
    if (!MaybeSave()) return;
    const QString path = QFileDialog::getOpenFileName(this, "Open Stackup", QString(), kFileFilter);
    if (!path.isEmpty()) openFile(path);
}

std::string StackupWindow::FileUnit() const { return unit_ == report::LengthUnit::Mils ? "mils" : "mm"; }

bool StackupWindow::saveTo(const QString& path) {
    const std::string error = stackup::SaveStackupFile(path.toStdString(), document_.stackup(), FileUnit());
    if (!error.empty()) {
        QMessageBox::warning(
            this, kTitle,
            QString("%1 was not saved:\n%2").arg(QFileInfo(path).fileName(), QString::fromStdString(error)));
        return false;
    }
    importedName_.clear();
    document_.SavedAs(QFileInfo(path).absoluteFilePath().toStdString());
    if (recent_) recent_->Add(document_.path());
    UpdateTitle();
    ShowStatus("Saved " + QFileInfo(path).fileName());
    return true;
}

bool StackupWindow::Save() {
    if (document_.path().empty()) return SaveAs();
    return saveTo(QString::fromStdString(document_.path()));
}

bool StackupWindow::SaveAs() {
    QString path = QFileDialog::getSaveFileName(this, "Save Stackup As", QString(), "Stackups (*.kxstack)");
    if (path.isEmpty()) return false;
    if (QFileInfo(path).suffix().isEmpty()) path += ".kxstack";
    return saveTo(path);
}

void StackupWindow::FillRecentMenu() {
    recentMenu_->clear();
    const std::vector<std::string> paths = recent_ ? recent_->List() : std::vector<std::string>();
    if (paths.empty()) recentMenu_->addAction("(none)")->setEnabled(false);
    for (const std::string& path : paths) {
        const QString file = QString::fromStdString(path);
        recentMenu_
            ->addAction(QFileInfo(file).fileName(), this,
                        [this, file] {
                            if (!MaybeSave()) return;
                            // A file that is gone leaves the list, after its message.
                            if (!openFile(file) && !QFileInfo::exists(file) && recent_)
                                recent_->Remove(file.toStdString());
                        })
            ->setToolTip(file);
    }
}

report::ReportContent StackupWindow::ReportContent() {
    report::ReportContent content;
    content.stackup = document_.stackup();
    // The tables' results when they answer the stackup as it is; else solved now.
    if (rulesModel_->resultsCurrent()) {
        content.results = rulesModel_->results();
    } else {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        content.results = stackup::EvaluateAll(content.stackup);
        QApplication::restoreOverrideCursor();
    }
    content.fileName =
        document_.path().empty() ? importedName_ : QFileInfo(QString::fromStdString(document_.path())).fileName();
    content.date = QDate::currentDate();
    content.unit = unit_;
    return content;
}

bool StackupWindow::exportReport(const QString& pdfPath) {
    const std::string error = report::WritePdfReport(pdfPath.toStdString(), ReportContent());
    if (!error.empty()) {
        QMessageBox::warning(this, kTitle,
                             QString("The report was not written:\n%1").arg(QString::fromStdString(error)));
        return false;
    }
    ShowStatus("Report written to " + QFileInfo(pdfPath).fileName());
    return true;
}

void StackupWindow::ExportReportWithDialog() {
    QString path = QFileDialog::getSaveFileName(this, "Export Report", QString(), "PDF files (*.pdf)");
    if (path.isEmpty()) return;
    if (QFileInfo(path).suffix().isEmpty()) path += ".pdf";
    exportReport(path);
}

bool StackupWindow::exportCsv(const QString& csvPath) {
    const report::ReportContent content = ReportContent();
    QSaveFile file(csvPath);
    const std::string csv = stackup::RulesCsv(content.stackup, content.results, FileUnit());
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(csv.data(), static_cast<qint64>(csv.size())) != static_cast<qint64>(csv.size()) || !file.commit()) {
        QMessageBox::warning(this, kTitle,
                             QString("%1 was not written:\n%2").arg(QFileInfo(csvPath).fileName(), file.errorString()));
        return false;
    }
    ShowStatus("Rules written to " + QFileInfo(csvPath).fileName());
    return true;
}

void StackupWindow::ExportCsvWithDialog() {
    QString path = QFileDialog::getSaveFileName(this, "Export Rules", QString(), "CSV files (*.csv)");
    if (path.isEmpty()) return;
    if (QFileInfo(path).suffix().isEmpty()) path += ".csv";
    exportCsv(path);
}

void StackupWindow::Print() {
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted) return;
    if (report::PaintReport(printer, ReportContent()) == 0)
        QMessageBox::warning(this, kTitle, "The printer could not be used.");
}

// ---- the window ----

void StackupWindow::closeEvent(QCloseEvent* event) {
    if (!MaybeSave()) {
        event->ignore();
        return;
    }
    QSettings settings("kalvex", "kalvex");
    settings.beginGroup(kSettingsGroup);
    settings.setValue("geometry", saveGeometry());
    settings.endGroup();
    event->accept();
}

bool StackupWindow::event(QEvent* event) {
    if (event->type() == QEvent::Show || event->type() == QEvent::WindowActivate) followUnits();
    if (event->type() == QEvent::Show) {
        // Larger than the screen's free area (a small screen, or geometry kept from a larger one):
        // shrink. Platforms without a real screen (offscreen rendering) keep the full window.
        const QString platform = QGuiApplication::platformName();
        const bool realScreen = platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
        if (const QScreen* screen = this->screen(); screen && realScreen) {
            const QRect available = screen->availableGeometry();
            const QSize frame = frameGeometry().size() - geometry().size();
            resize(size().boundedTo(available.size() - frame));
        }
    }
    return QMainWindow::event(event);
}

}  // namespace gui
