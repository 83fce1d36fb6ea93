#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace form {

// Modal message boxes captioned with the application title.
class Messages {
public:
    virtual ~Messages() = default;
    virtual void Show(const std::string& text) = 0;
    // A Yes/No question; true for Yes.
    virtual bool Ask(const std::string& text) = 0;
};

// The per-user settings key: string values under one key.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    // Opens the key for reading; false when it does not exist or cannot be read.
    virtual bool OpenReadOnly() = 0;
    // Opens the key, creating it if missing; false on failure.
    virtual bool OpenOrCreate() = 0;
    // A value of the open key; a missing value reads as empty.
    virtual std::string Read(const std::string& name) = 0;
    // Writes a value of the open key; false on failure.
    virtual bool Write(const std::string& name, const std::string& value) = 0;
    virtual void Close() = 0;

    struct Value {
        std::string name;
        std::string text;
    };
    // Makes `values`, in this order, the whole content of the key in one step that lands whole
    // or not at all. On failure gives false and the reason in `why`; the key is unchanged then.
    virtual bool ReplaceAll(const std::vector<Value>& values, std::string& why) {
        if (!OpenOrCreate()) {
            why = "the settings key cannot be opened";
            return false;
        }
        bool written = true;
        for (const Value& value : values) written = written && Write(value.name, value.text);
        Close();
        if (!written) why = "the settings key refused a value";
        return written;
    }
    // The lines ReplaceAll(values) puts into the store, to show them beforehand.
    virtual std::vector<std::string> Lines(const std::vector<Value>& values) const {
        std::vector<std::string> lines;
        for (const Value& value : values) lines.push_back(value.name + '=' + value.text);
        return lines;
    }
    // Where the key is kept, as the user would look for it (an absolute file path); empty when
    // it is kept nowhere a user can see.
    virtual std::string Location() const { return {}; }
};

// The system's ways of opening things. Each is its own road, so that nothing the user typed can
// turn an address into a command: an address goes to the browser or mail program, a document to
// its viewer (never run), a tool is started by name from the program's own fixed list, with no
// shell in between. Each says whether it worked.
class Shell {
public:
    virtual ~Shell() = default;
    // An "https:" or "mailto:" address; any other scheme is refused.
    virtual bool OpenAddress(const std::string& address) = 0;
    enum class Opening {
        Opened,
        Missing,   // no readable file at that path
        NoViewer,  // the file is there, but no program on the desktop would take it
    };
    // A document by absolute path, in the desktop's viewer for its type.
    virtual Opening OpenDocument(const std::string& path) = 0;
    // A plain-text document by absolute path, in a read-only window of the program itself;
    // false when it cannot be read.
    virtual bool ShowTextDocument(const std::string& path) = 0;
    // Starts a desktop program by its bare name (searched on the program path); false when it is
    // not installed or will not start.
    virtual bool StartTool(const std::string& name) = 0;
    // The folders where the program's own documents are looked for, in order: beside the program
    // file, then the installed data folder.
    virtual std::vector<std::string> DocumentFolders() = 0;
};

// Printing of the main window's image.
class Printer {
public:
    virtual ~Printer() = default;
    // Shows the printer set-up dialog; its choice is used by the next print.
    virtual void Setup() = 0;
    // Whether there is a printer to print on (one chosen in the set-up dialog, or the system's).
    virtual bool Available() = 0;
    // Prints the main window's image; false when nothing was printed.
    virtual bool PrintWindowImage() = 0;
    // Asks where to save, then writes the main window's image as a PDF page there; false when the
    // file could not be written (the user cancelling the choice is no failure).
    virtual bool SaveWindowImageAsPdf() = 0;
};

// Pauses used by the splash and print progress; pending window messages are processed.
class Clock {
public:
    virtual ~Clock() = default;
    virtual void Sleep(int milliseconds) = 0;
    virtual void ProcessMessages() = 0;
};

struct Services {
    Messages& messages;
    SettingsStore& settings;
    Shell& shell;
    Printer& printer;
    Clock& clock;
};

}  // namespace form
