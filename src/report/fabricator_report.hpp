#pragma once

// The fabricator's report: the stack drawn to proportion, the layer table (materials,
// thicknesses, copper), the rules table (widths, spacings, targets, results, tolerances), the
// file's name and the date. One painting for every paged device: the PDF writer and a printer.

#include <string>
#include <vector>

#include <QDate>
#include <QString>

#include "report/stack_drawing.hpp"
#include "stackup/impedance.hpp"

class QPagedPaintDevice;

namespace report {

struct ReportContent {
    stackup::Stackup stackup;
    std::vector<std::vector<stackup::LayerResult>> results;  // results[rule][entry], as EvaluateAll gives
    QString fileName;                                        // shown as given ("board.kxstack"); empty: "not saved"
    QDate date;
    LengthUnit unit = LengthUnit::Millimetres;
};

// Paints the report onto `device`, starting new pages as the tables need. Returns the number of
// pages painted, 0 when the device cannot be painted on.
int PaintReport(QPagedPaintDevice& device, const ReportContent& content);

// Writes the report as an A4 PDF to `path`, replacing the file only once the whole report is
// written. Works without a window system (the command line): it makes an offscreen
// QGuiApplication for the while when the process has none. Empty on success, else why not.
std::string WritePdfReport(const std::string& path, const ReportContent& content);

}  // namespace report
