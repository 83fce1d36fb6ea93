#pragma once

#include <QString>

namespace gui {

class Desktop;

// Renders every page of the main window, and every dialog window, to PNG files in `directory`
// ("page_00.png" ... "page_19.png", "TForm6.png" ...). Returns the number of files written, or
// -1 when the directory cannot be made or a file cannot be written.
int WriteScreenshots(Desktop& desktop, const QString& directory);

}  // namespace gui
